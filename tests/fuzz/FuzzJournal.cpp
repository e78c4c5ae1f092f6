// The journal reader: whatever it accepts as whole writes back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/JournalFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ct::DecodedJournal decoded = ct::DecodeJournal(bytes);
  if (decoded.check == ct::JournalCheck::Whole) {
    for (const ct::JournalOp& op : decoded.ops)
      if (!ct::IsJournalFileName(op.file)) std::abort();
    if (ct::EncodeJournal(decoded.ops) != bytes) std::abort();
  }
  return 0;
}
