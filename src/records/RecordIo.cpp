#include "records/RecordIo.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ct {

namespace {

constexpr std::size_t kReadAhead = 64 * 1024;

// The whole of size bytes, unless the file ends or fails first.
std::size_t ReadFully(int fd, std::int64_t offset, unsigned char* out, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::pread(fd, out + done, size - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

}  // namespace

RecordReader::RecordReader(const std::filesystem::path& file, Access access)
    : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
  struct stat status {};
  if (access != Access::MappedScan || fd_ < 0 || ::fstat(fd_, &status) != 0 || status.st_size <= 0) return;
  void* map = ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, fd_, 0);
  if (map == MAP_FAILED) return;  // positioned reads serve then
  ::madvise(map, static_cast<std::size_t>(status.st_size), MADV_WILLNEED);
  mapped_ = static_cast<const unsigned char*>(map);
  mappedSize_ = static_cast<std::size_t>(status.st_size);
}

RecordReader::~RecordReader() {
  if (mapped_) ::munmap(const_cast<unsigned char*>(mapped_), mappedSize_);
  if (fd_ >= 0) ::close(fd_);
}

bool RecordReader::ReadAt(std::int64_t offset, void* out, std::size_t size) {
  if (fd_ < 0 || offset < 0) return false;
  auto* bytes = static_cast<unsigned char*>(out);
  if (mapped_ && static_cast<std::uint64_t>(offset) + size <= mappedSize_) {
    std::memcpy(bytes, mapped_ + offset, size);
    return true;
  }
  const bool inAhead = offset >= aheadStart_ && offset + static_cast<std::int64_t>(size) <=
                                                     aheadStart_ + static_cast<std::int64_t>(aheadSize_);
  if (!inAhead && offset == lastEnd_ && size < kReadAhead) {
    ahead_.resize(kReadAhead);
    aheadStart_ = offset;
    aheadSize_ = ReadFully(fd_, offset, ahead_.data(), kReadAhead);
  }
  bool whole;
  if (offset >= aheadStart_ && offset + static_cast<std::int64_t>(size) <=
                                   aheadStart_ + static_cast<std::int64_t>(aheadSize_)) {
    std::memcpy(bytes, ahead_.data() + (offset - aheadStart_), size);
    whole = true;
  } else {
    whole = ReadFully(fd_, offset, bytes, size) == size;
  }
  lastEnd_ = offset + static_cast<std::int64_t>(size);
  return whole;
}

IoResult ReadBytesAt(const std::filesystem::path& file, std::int64_t offset, void* out, std::size_t size) {
  RecordReader reader(file);
  if (!reader.IsOpen()) return IoResult::NotOpened;
  return reader.ReadAt(offset, out, size) ? IoResult::Done : IoResult::Failed;
}

IoResult WriteBytesAt(const std::filesystem::path& file, std::int64_t offset, const void* in, std::size_t size) {
  // Opening for writing without O_CREAT neither creates nor truncates the file.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return IoResult::NotOpened;
  const auto* bytes = static_cast<const unsigned char*>(in);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t put = ::pwrite(fd, bytes + done, size - done, static_cast<off_t>(offset + done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) break;
    done += static_cast<std::size_t>(put);
  }
  const bool closed = ::close(fd) == 0;
  return done == size && closed ? IoResult::Done : IoResult::Failed;
}

}  // namespace ct
