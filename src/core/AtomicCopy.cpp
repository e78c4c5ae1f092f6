/*
 * Streams the source in 64 KiB pieces into the name ReplacementPath gives for the target, then
 * syncs, closes and renames it. One flag carries the result through these steps, so the failures
 * after both files are open share a single clean-up.
 */
#include "core/AtomicCopy.h"

#include <sys/stat.h>

#include <cstdint>
#include <string>

#include "core/AtomicFile.h"
#include "core/FileIo.h"

namespace ct {
namespace {

bool CopyContent(const FileDescriptor& in, const FileDescriptor& out) {
  std::string buffer(1 << 16, '\0');
  for (std::int64_t at = 0;;) {
    std::size_t got = 0;
    if (!ReadAt(in, at, buffer.data(), buffer.size(), got)) return false;
    // A read that brings nothing is the end of the source; an empty source gives an empty copy.
    if (got == 0) return true;
    if (!WriteAt(out, at, std::string_view(buffer.data(), got))) return false;
    at += static_cast<std::int64_t>(got);
  }
}

}  // namespace

CopyResult CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to) {
  const OpenedFile in = OpenFile(from, OpenMode::Read);
  if (!in.status) return CopyResult::SourceNotOpened;
  const std::filesystem::path temporary = ReplacementPath(to);
  // A leftover from an attempt that died is started afresh.
  if (!RemoveFile(temporary)) return CopyResult::TargetFailed;
  OpenedFile out = OpenFile(temporary, OpenMode::WriteOrCreate);
  if (!out.status) return CopyResult::TargetFailed;
  bool ok = CopyContent(in.file, out.file) && SyncData(out.file).Ok();
  // Close stands to the left of the &&, so it runs even when copying failed.
  ok = out.file.Close().Ok() && ok;
  ok = ok && RenameFile(temporary, to).Ok();
  if (!ok) {
    RemoveFile(temporary);
    return CopyResult::TargetFailed;
  }
  SyncDirectory(to.parent_path());
  return CopyResult::Done;
}

}  // namespace ct
