// The journal readers: whatever they accept as whole writes back to the same
// bytes, the earlier versions' journal, a record (with the sequence number
// its bytes carry) and a header.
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
  if (bytes.size() >= ct::kJournalRecordHeaderSize) {
    std::uint64_t sequence = 0;
    for (int i = 0; i < 8; ++i) sequence |= static_cast<std::uint64_t>(data[4 + i]) << (8 * i);
    if (const auto record = ct::DecodeJournalRecord(bytes, sequence)) {
      for (const ct::JournalOp& op : record->ops)
        if (!ct::IsJournalFileName(op.file)) std::abort();
      if (ct::EncodeJournalRecord(sequence, record->ops) != bytes.substr(0, record->size)) std::abort();
    }
  }
  if (const auto header = ct::DecodeJournalHeader(bytes))
    if (ct::EncodeJournalHeader(*header) != bytes.substr(0, 24)) std::abort();
  return 0;
}
