#pragma once
// Positioned reads of whole records. A read by path opens the file, reads one
// record at slot x record size and closes it again; a RecordReader holds its
// file for a scan. Writes go through the record store or a ChangeUnit, so
// that they are journaled (docs/durability.md).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/FileIo.h"

namespace ct {

// A file opened for reading, for the scans that read several records in turn.
// A plain descriptor: a stream's buffer and locale cost more to set up than the
// read of one record, and a stream refills its whole buffer after every seek.
class RecordReader {
 public:
  // A scan that jumps ahead through the file (the alphabetical build) maps it
  // instead, so each record costs a copy rather than a system call. The
  // program never shortens a record file, which a mapping could not survive.
  // A whole-file pass in file order (the export) reads ahead in larger pieces.
  enum class Access { Positioned, MappedScan, Streamed };
  explicit RecordReader(const std::filesystem::path& file, Access access = Access::Positioned);
  ~RecordReader();
  RecordReader(const RecordReader&) = delete;
  RecordReader& operator=(const RecordReader&) = delete;
  bool IsOpen() const { return file_.IsOpen(); }
  // Why the file did not open.
  const Status& OpenStatus() const { return opened_; }
  // The mapped bytes of a MappedScan reader, or none when it reads by position.
  const unsigned char* Mapped() const { return mapped_; }
  std::size_t MappedSize() const { return mappedSize_; }
  // Reads exactly size bytes from the offset; false on any shortfall.
  bool ReadAt(std::int64_t offset, void* out, std::size_t size);
  // Reads the bytes from offset to end (at most the read ahead of its access)
  // at once, for the reads within them that follow: a walk that knows which
  // records it will read next, and finds them close together.
  void ReadAhead(std::int64_t offset, std::int64_t end);
  static constexpr std::size_t kReadAhead = 64 * 1024;
  static constexpr std::size_t kStreamedReadAhead = 1024 * 1024;

 private:
  FileDescriptor file_;
  Status opened_;
  // Reads that follow on from the last one (a walk in slot order) are served
  // from one larger read ahead; a read elsewhere reads just what it asks for.
  std::unique_ptr<unsigned char[]> ahead_;  // as much as was asked for, once needed
  std::size_t aheadCapacity_ = 0;
  std::size_t aheadLimit_ = kReadAhead;
  std::int64_t aheadStart_ = 0;
  std::size_t aheadSize_ = 0;
  std::int64_t lastEnd_ = -1;
  const unsigned char* mapped_ = nullptr;
  std::size_t mappedSize_ = 0;
};

// Exactly size bytes; a failure to open says FileOp::Open, a read that fails or
// ends short FileOp::Read.
Status ReadBytesAt(const std::filesystem::path& file, std::int64_t offset, void* out, std::size_t size);

template <class Record>
constexpr std::int64_t RecordOffset(std::int32_t slot) {
  return static_cast<std::int64_t>(slot) * static_cast<std::int64_t>(sizeof(Record));
}

// The record is changed only when the whole of it was read.
template <class Record>
Status ReadRecordAt(const std::filesystem::path& file, std::int32_t slot, Record& record) {
  static_assert(std::is_trivially_copyable_v<Record>);
  Record read;
  Status result = ReadBytesAt(file, RecordOffset<Record>(slot), &read, sizeof read);
  if (result) record = read;
  return result;
}

template <class Record>
bool ReadRecordAt(RecordReader& reader, std::int32_t slot, Record& record) {
  static_assert(std::is_trivially_copyable_v<Record>);
  Record read;
  if (!reader.ReadAt(RecordOffset<Record>(slot), &read, sizeof read)) return false;
  record = read;
  return true;
}

}  // namespace ct
