#pragma once
// The bytes of the redo journal "ct.jnl", a file of fixed size written once
// and reused (little-endian throughout; docs/durability.md says why):
//
//   0     4096  header slot 0 \  each: "CTJ2", generation (uint64), first
//   4096  4096  header slot 1 /  sequence number (uint64), CRC-32 of those 20
//                                bytes; the whole slot with the higher
//                                generation is the current one
//   8192  ..    records, one a unit, back to back from the first sequence:
//               0  4  body length (uint32)
//               4  8  sequence number (uint64)
//               12 4  CRC-32 of bytes 0..11 and the body
//               16 .. body: the changes in the order they are applied
//
// A change in a body:
//   1  kind: 'W' write bytes at an offset, 'R' replace the whole file,
//            'A' append (offset = the file's size before the append)
//   1  length of the file name (1..64), then the name: a plain name in the
//      data directory, no path
//   8  offset (uint64)
//   4  length of the bytes (uint32), then the bytes
//
// The journal of the earlier versions, one unit in a file of its own size
// ("CTJ1", body length, CRC-32 of the body, body), is still read at start-up.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ct {

struct JournalOp {
  enum class Kind : char { Write = 'W', Replace = 'R', Append = 'A' };
  Kind kind = Kind::Write;
  std::string file;
  std::int64_t offset = 0;
  std::string bytes;
};

constexpr std::size_t kJournalHeaderSize = 12;  // of the earlier versions' journal
constexpr std::size_t kJournalNameLimit = 64;
constexpr std::size_t kJournalSlotSize = 4096;
constexpr std::size_t kJournalRecordsStart = 2 * kJournalSlotSize;
constexpr std::size_t kJournalRecordHeaderSize = 16;
// The file's size, and how far its records may run before a checkpoint
// empties it (measured: bench/README.md).
constexpr std::size_t kJournalSize = 1 << 20;
constexpr std::size_t kJournalCheckpointSize = 512 << 10;
static_assert(kJournalCheckpointSize < kJournalSize - kJournalRecordsStart);

std::uint32_t Crc32(std::string_view bytes);
// The CRC-32 of the bytes that gave crc32, then these.
std::uint32_t Crc32Continue(std::uint32_t crc32, std::string_view bytes);

// A name the journal may carry: no directory part, nothing that climbs out.
bool IsJournalFileName(std::string_view name);

std::string EncodeJournal(const std::vector<JournalOp>& ops);

enum class JournalCheck { Empty, Whole, Torn };
struct DecodedJournal {
  JournalCheck check = JournalCheck::Empty;
  std::vector<JournalOp> ops;
};
// Empty for no bytes at all; Torn for anything short, damaged or not ours.
DecodedJournal DecodeJournal(std::string_view bytes);

struct JournalHeader {
  std::uint64_t generation = 0;
  std::uint64_t firstSequence = 0;
};
// The bytes of a header slot (shorter than the slot: the rest stays as it is).
std::string EncodeJournalHeader(const JournalHeader& header);
std::optional<JournalHeader> DecodeJournalHeader(std::string_view slot);

std::string EncodeJournalRecord(std::uint64_t sequence, const std::vector<JournalOp>& ops);
struct JournalRecord {
  std::size_t size = 0;  // header and body
  std::vector<JournalOp> ops;
};
// The record at the start of bytes, when it is whole and carries the sequence
// number expected there; nothing for a torn, damaged or stale one.
std::optional<JournalRecord> DecodeJournalRecord(std::string_view bytes, std::uint64_t sequence);

}  // namespace ct
