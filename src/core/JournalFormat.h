#pragma once
// The bytes of the redo journal "ct.jnl": the after-images of one group of
// changes, checked as a whole by length and checksum.
//
//   0   4  "CTJ1"
//   4   4  body length (uint32, little-endian)
//   8   4  CRC-32 of the body
//   12  .. body: the changes in the order they are applied, each
//          1  kind: 'W' write bytes at an offset, 'R' replace the whole file,
//                   'A' append (offset = the file's size before the append)
//          1  length of the file name (1..64), then the name: a plain name
//             in the data directory, no path
//          8  offset (uint64)
//          4  length of the bytes (uint32), then the bytes

#include <cstdint>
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

constexpr std::size_t kJournalHeaderSize = 12;
constexpr std::size_t kJournalNameLimit = 64;

std::uint32_t Crc32(std::string_view bytes);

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

}  // namespace ct
