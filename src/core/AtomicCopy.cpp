/*
 * Streams a file in 64 KiB pieces into a replacement beside the target, then hands the outcome to
 * the step that renames or removes it.
 */
#include "core/AtomicCopy.h"

#include <cstdint>
#include <string>

#include "core/AtomicFile.h"
#include "core/FileIo.h"

namespace ct {
namespace {

Status CopyContent(const FileDescriptor& in, const FileDescriptor& out) {
  std::string buffer(1 << 16, '\0');
  for (std::int64_t at = 0;;) {
    std::size_t got = 0;
    if (Status read = ReadAt(in, at, buffer.data(), buffer.size(), got); !read) return read;
    // Zero bytes read is the end; a short read just moves on by what it got.
    if (got == 0) return Status::Done();
    if (Status written = WriteAt(out, at, std::string_view(buffer.data(), got)); !written) return written;
    at += static_cast<std::int64_t>(got);
  }
}

}  // namespace

Status CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to) {
  // Opened first, so a missing source fails before a temporary file is made.
  const OpenedFile in = OpenFile(from, OpenMode::Read);
  if (!in.status) return in.status;
  OpenedFile out = OpenReplacement(to);
  if (!out.status) return out.status;
  return FinishReplacement(out.file, to, CopyContent(in.file, out.file));
}

}  // namespace ct
