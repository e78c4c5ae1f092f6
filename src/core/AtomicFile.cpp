#include "core/AtomicFile.h"

#include <sys/stat.h>

#include "core/FileIo.h"

namespace ct {
namespace {

bool Allowed(const ReplaceStepCheck& check, ReplaceStep step) { return !check || check(step); }

}  // namespace

std::filesystem::path ReplacementPath(const std::filesystem::path& path) {
  std::filesystem::path replacement = path;
  replacement += ".new";
  return replacement;
}

bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           const ReplaceStepCheck& check) {
  const std::filesystem::path temporary = ReplacementPath(path);
  // The new file keeps the permissions of the one it replaces.
  struct stat old {};
  const bool replacing = ::stat(path.c_str(), &old) == 0;

  if (!Allowed(check, ReplaceStep::Create)) return false;
  // A leftover from an attempt that died is overwritten, never appended to.
  if (!RemoveFile(temporary)) return false;
  OpenedFile opened = OpenFile(temporary, OpenMode::WriteOrCreate);
  if (!opened.status) return false;
  // A file system that refuses the old permissions (one without them) still
  // gets the new content, with the permissions new files get there.
  if (replacing) static_cast<void>(::fchmod(opened.file.Get(), old.st_mode & 07777));
  bool ok = Allowed(check, ReplaceStep::Write) && WriteAt(opened.file, 0, bytes).Ok();
  ok = ok && Allowed(check, ReplaceStep::Sync) && SyncData(opened.file).Ok();
  ok = opened.file.Close().Ok() && ok;
  ok = ok && Allowed(check, ReplaceStep::Rename) && RenameFile(temporary, path).Ok();
  if (!ok) {
    RemoveFile(temporary);
    return false;
  }
  // The rename is done; a directory that cannot be synced leaves it to the system.
  SyncDirectory(path.parent_path());
  return true;
}

}  // namespace ct
