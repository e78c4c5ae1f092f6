/*
 * Serves reads of a record file by offset, choosing the cheapest source for each one. The
 * constructor opens the file and maps it when asked and able; ReadAt then copies from the mapping,
 * else from the read-ahead buffer, else goes to the file. ReadAt and ReadAhead share the buffer's
 * window and the end of the last read, so a reader's calls depend on those before them.
 */
#include "records/RecordIo.h"

#include <algorithm>
#include <cstring>

namespace ct {

namespace {

// The whole of size bytes, unless the file ends or fails first.
std::size_t ReadFully(const FileDescriptor& file, std::int64_t offset, unsigned char* out, std::size_t size) {
  std::size_t got = 0;
  // The status is dropped: callers judge by the count, so a failure and an early end of file look
  // alike.
  ReadAt(file, offset, out, size, got);
  return got;
}

}  // namespace

RecordReader::RecordReader(const std::filesystem::path& file, Access access) {
  OpenedFile opened = OpenFile(file, OpenMode::Read);
  file_ = std::move(opened.file);
  opened_ = opened.status;
  if (access == Access::Streamed) aheadLimit_ = kStreamedReadAhead;
  std::int64_t size = 0;
  if (access != Access::MappedScan || !file_.IsOpen() || !SizeOf(file_, size) || size <= 0) return;
  const unsigned char* mapped = nullptr;
  // A file that cannot be mapped is read by position.
  if (!file_.System().Map(file_, static_cast<std::size_t>(size), mapped)) return;
  // Set only once the mapping exists, since the destructor and ReadAt take a non-null pointer as
  // proof of one.
  mapped_ = mapped;
  mappedSize_ = static_cast<std::size_t>(size);
}

RecordReader::~RecordReader() {
  // file_ is still alive here, as members are destroyed after this body.
  if (mapped_) file_.System().Unmap(mapped_, mappedSize_);
}

bool RecordReader::ReadAt(std::int64_t offset, void* out, std::size_t size) {
  if (!file_.IsOpen() || offset < 0) return false;
  auto* bytes = static_cast<unsigned char*>(out);
  if (mapped_ && static_cast<std::uint64_t>(offset) + size <= mappedSize_) {
    std::memcpy(bytes, mapped_ + offset, size);
    return true;
  }
  const bool inAhead = offset >= aheadStart_ && offset + static_cast<std::int64_t>(size) <=
                                                     aheadStart_ + static_cast<std::int64_t>(aheadSize_);
  // Only a read starting where the last ended fills the buffer. With 100-byte records, the read at
  // 0 goes to the file, the one at 100 loads up to aheadLimit_ bytes from there, and the one at
  // 200 is a plain copy.
  if (!inAhead && offset == lastEnd_ && size < aheadLimit_) ReadAhead(offset, offset + static_cast<std::int64_t>(aheadLimit_));
  bool whole;
  // Tested again because ReadAhead may have moved the window, or come up short near the end of the
  // file.
  if (offset >= aheadStart_ && offset + static_cast<std::int64_t>(size) <=
                                   aheadStart_ + static_cast<std::int64_t>(aheadSize_)) {
    std::memcpy(bytes, ahead_.get() + (offset - aheadStart_), size);
    whole = true;
  } else {
    whole = ReadFully(file_, offset, bytes, size) == size;
  }
  lastEnd_ = offset + static_cast<std::int64_t>(size);
  return whole;
}

void RecordReader::ReadAhead(std::int64_t offset, std::int64_t end) {
  if (!file_.IsOpen() || mapped_ || offset < 0 || end <= offset) return;
  const std::size_t size = std::min<std::size_t>(static_cast<std::size_t>(end - offset), aheadLimit_);
  // The buffer only grows; its bytes start unset, so aheadSize_ must bound what is used.
  if (aheadCapacity_ < size) {
    ahead_ = std::make_unique_for_overwrite<unsigned char[]>(size);
    aheadCapacity_ = size;
  }
  aheadStart_ = offset;
  aheadSize_ = ReadFully(file_, offset, ahead_.get(), size);
}

Status ReadBytesAt(const std::filesystem::path& file, std::int64_t offset, void* out, std::size_t size) {
  const OpenedFile opened = OpenFile(file, OpenMode::Read);
  if (!opened.status) return opened.status;
  return ReadExactlyAt(opened.file, offset, out, size);
}

}  // namespace ct
