#include "core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/FileWrites.h"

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
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  if (replacing) ::fchmod(fd, old.st_mode & 07777);

  bool ok = Allowed(check, ReplaceStep::Write) && WriteAll(fd, bytes);
  ok = ok && Allowed(check, ReplaceStep::Sync) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && Allowed(check, ReplaceStep::Rename) && ::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  SyncDirectory(path.parent_path());
  return true;
}

}  // namespace ct
