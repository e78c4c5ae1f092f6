/*
 * Moves blocks of bytes between memory and a given offset of a binary file, telling a file that
 * would not open from a transfer that failed or came up short.
 */
#include "data/RecordIo.h"

namespace ct {

RecordReader::RecordReader(const std::filesystem::path& file) : in_(file, std::ios::binary) {}

bool RecordReader::ReadAt(std::int64_t offset, void* out, std::size_t size) {
  // A read past the end leaves error bits set, and the next seek would fail until they are
  // cleared.
  in_.clear();
  in_.seekg(offset);
  in_.read(static_cast<char*>(out), static_cast<std::streamsize>(size));
  return in_ && static_cast<std::size_t>(in_.gcount()) == size;
}

IoResult ReadBytesAt(const std::filesystem::path& file, std::int64_t offset, void* out, std::size_t size) {
  RecordReader reader(file);
  if (!reader.IsOpen()) return IoResult::NotOpened;
  return reader.ReadAt(offset, out, size) ? IoResult::Done : IoResult::Failed;
}

IoResult WriteBytesAt(const std::filesystem::path& file, std::int64_t offset, const void* in, std::size_t size) {
  // Opening for reading and writing neither creates nor truncates the file.
  std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
  if (!io.is_open()) return IoResult::NotOpened;
  io.seekp(offset);
  io.write(static_cast<const char*>(in), static_cast<std::streamsize>(size));
  // Flushed before the state is tested, so that an error in writing out the buffer counts; closing
  // can fail too, hence the second test.
  io.flush();
  const bool written = static_cast<bool>(io);
  io.close();
  return written && io ? IoResult::Done : IoResult::Failed;
}

}  // namespace ct
