// The script parser over any text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ui/script/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ct::script::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
