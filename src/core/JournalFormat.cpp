/*
 * Turns lists of file changes into checksummed little-endian bytes and back. Three layouts are
 * handled: the one-unit journal, the header slot and the sequenced record; the first and last
 * share one body encoding. Decoding goes from the outside in: sizes and magic or sequence number
 * first, then the CRC, and the body is parsed only once its checksum matches. A failure at any
 * step gives up the whole result, so a caller never gets part of a unit's changes.
 */
#include "core/JournalFormat.h"

#include <array>
#include <limits>
#include <optional>

namespace ct {
namespace {

constexpr std::string_view kMagic = "CTJ1";

// Lowest byte first: 0x1234 in 2 bytes becomes 34 12. Bits above the given width are dropped
// without notice, so the value must fit its field.
void Put(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

// Does no bounds check; callers first make sure that at + width lies within bytes. Going through
// unsigned char keeps a byte of 0x80 or more from sign-extending over the higher bits.
std::uint64_t Get(std::string_view bytes, std::size_t at, int width) {
  std::uint64_t value = 0;
  for (int i = 0; i < width; ++i)
    value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)])) << (8 * i);
  return value;
}

}  // namespace

std::uint32_t Crc32(std::string_view bytes) { return Crc32Continue(0, bytes); }

std::uint32_t Crc32Continue(std::uint32_t crc32, std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      // Each entry is the effect of eight single-bit steps on one byte value, with the reflected
      // CRC-32 polynomial.
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  // Undoes the final inversion of the earlier call, so a checksum taken in two parts equals one
  // over the joined bytes. A start of 0 gives the usual initial register of all ones.
  std::uint32_t crc = crc32 ^ 0xFFFFFFFFu;
  for (const char ch : bytes) crc = table[(crc ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

bool IsJournalFileName(std::string_view name) {
  if (name.empty() || name.size() > kJournalNameLimit || name == "." || name == "..") return false;
  for (const char ch : name)
    if (ch == '/' || ch == '\\' || ch == '\0') return false;
  return true;
}

namespace {

// A 'W' of 3 bytes to a file with a 5-letter name takes 1 + 1 + 5 + 8 + 4 + 3 = 22 bytes.
std::string EncodeChanges(const std::vector<JournalOp>& ops) {
  std::string body;
  for (const JournalOp& op : ops) {
    body.push_back(static_cast<char>(op.kind));
    Put(body, op.file.size(), 1);
    body += op.file;
    Put(body, static_cast<std::uint64_t>(op.offset), 8);
    Put(body, op.bytes.size(), 4);
    body += op.bytes;
  }
  return body;
}

// An empty body is a valid list of no changes; one bad change rejects them all.
std::optional<std::vector<JournalOp>> DecodeChanges(std::string_view body) {
  std::vector<JournalOp> ops;
  std::size_t at = 0;
  while (at < body.size()) {
    if (body.size() - at < 2) return std::nullopt;
    JournalOp op;
    const char kind = body[at];
    if (kind != 'W' && kind != 'R' && kind != 'A') return std::nullopt;
    op.kind = static_cast<JournalOp::Kind>(kind);
    const std::size_t nameLength = static_cast<unsigned char>(body[at + 1]);
    at += 2;
    // The 12 are the offset (8) and the byte count (4). Comparing with what remains, rather than
    // adding to `at`, cannot overflow.
    if (body.size() - at < nameLength + 12) return std::nullopt;
    op.file = std::string(body.substr(at, nameLength));
    if (!IsJournalFileName(op.file)) return std::nullopt;
    at += nameLength;
    const std::uint64_t offset = Get(body, at, 8);
    const std::uint64_t size = Get(body, at + 8, 4);
    at += 12;
    // Half the signed range leaves room to add a 32-bit length to the offset without overflow.
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max() / 2)) return std::nullopt;
    if (body.size() - at < size) return std::nullopt;
    op.offset = static_cast<std::int64_t>(offset);
    op.bytes = std::string(body.substr(at, size));
    at += size;
    ops.push_back(std::move(op));
  }
  return ops;
}

constexpr std::string_view kHeaderMagic = "CTJ2";
constexpr std::size_t kHeaderSize = 24;

}  // namespace

std::string EncodeJournal(const std::vector<JournalOp>& ops) {
  const std::string body = EncodeChanges(ops);
  std::string out(kMagic);
  Put(out, body.size(), 4);
  Put(out, Crc32(body), 4);
  out += body;
  return out;
}

DecodedJournal DecodeJournal(std::string_view bytes) {
  DecodedJournal decoded;
  if (bytes.empty()) return decoded;
  // Set before the checks, so every early return below reports Torn.
  decoded.check = JournalCheck::Torn;
  if (bytes.size() < kJournalHeaderSize || bytes.substr(0, kMagic.size()) != kMagic) return decoded;
  const std::uint64_t length = Get(bytes, 4, 4);
  // Bytes beyond the body are refused too: a whole journal is exactly its length.
  if (length != bytes.size() - kJournalHeaderSize) return decoded;
  const std::string_view body = bytes.substr(kJournalHeaderSize);
  if (Get(bytes, 8, 4) != Crc32(body)) return decoded;

  std::optional<std::vector<JournalOp>> ops = DecodeChanges(body);
  if (!ops) return decoded;
  decoded.check = JournalCheck::Whole;
  decoded.ops = std::move(*ops);
  return decoded;
}

std::string EncodeJournalHeader(const JournalHeader& header) {
  std::string out(kHeaderMagic);
  Put(out, header.generation, 8);
  Put(out, header.firstSequence, 8);
  // The checksum is computed before Put appends it, so it covers exactly the 4 + 8 + 8 = 20 bytes
  // already there.
  Put(out, Crc32(out), 4);
  return out;
}

std::optional<JournalHeader> DecodeJournalHeader(std::string_view slot) {
  if (slot.size() < kHeaderSize || slot.substr(0, kHeaderMagic.size()) != kHeaderMagic) return std::nullopt;
  if (Get(slot, 20, 4) != Crc32(slot.substr(0, 20))) return std::nullopt;
  return JournalHeader{Get(slot, 4, 8), Get(slot, 12, 8)};
}

std::string EncodeJournalRecord(std::uint64_t sequence, const std::vector<JournalOp>& ops) {
  const std::string body = EncodeChanges(ops);
  std::string out;
  out.reserve(kJournalRecordHeaderSize + body.size());
  Put(out, body.size(), 4);
  Put(out, sequence, 8);
  // The checksum covers the length and the sequence number too: a record
  // torn across an older one's bytes never passes for whole.
  std::uint32_t crc = Crc32(out);
  crc = Crc32Continue(crc, body);
  Put(out, crc, 4);
  out += body;
  return out;
}

std::optional<JournalRecord> DecodeJournalRecord(std::string_view bytes, std::uint64_t sequence) {
  // The size test must come first, as Get reads up to byte 15 here and below. A leftover record
  // with another sequence number is turned away without computing a checksum.
  if (bytes.size() < kJournalRecordHeaderSize || Get(bytes, 4, 8) != sequence) return std::nullopt;
  const std::uint64_t length = Get(bytes, 0, 4);
  // Bytes after the body are allowed, unlike in DecodeJournal, because further records may follow.
  if (length > bytes.size() - kJournalRecordHeaderSize) return std::nullopt;
  const std::string_view body = bytes.substr(kJournalRecordHeaderSize, length);
  if (Get(bytes, 12, 4) != Crc32Continue(Crc32(bytes.substr(0, 12)), body)) return std::nullopt;
  std::optional<std::vector<JournalOp>> ops = DecodeChanges(body);
  if (!ops) return std::nullopt;
  // The size is the distance to the next record: a 22-byte body gives 38.
  return JournalRecord{kJournalRecordHeaderSize + length, std::move(*ops)};
}

}  // namespace ct
