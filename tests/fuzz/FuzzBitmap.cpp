// The bitmap reader: the probe and the fit into a member picture's frame.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/BitmapFile.h"
#include "core/BitmapFit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ct::ProbeBitmapBytes(bytes);
  ct::FitBitmapFile(bytes, 128, 96);
  ct::FitBitmapFile(bytes, 3, 1);
  return 0;
}
