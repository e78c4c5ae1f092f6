#include "core/AtomicFile.h"

namespace ct {

std::filesystem::path ReplacementPath(const std::filesystem::path& path) {
  std::filesystem::path replacement = path;
  replacement += ".new";
  return replacement;
}

OpenedFile OpenReplacement(const std::filesystem::path& path) {
  const std::filesystem::path temporary = ReplacementPath(path);
  if (Status removed = RemoveFile(temporary); !removed) return {FileDescriptor(), removed, false};
  return OpenFile(temporary, OpenMode::WriteOrCreate);
}

Status FinishReplacement(FileDescriptor& replacement, const std::filesystem::path& path, Status written) {
  const std::filesystem::path temporary = ReplacementPath(path);
  Status status = std::move(written);
  if (status) status = SyncData(replacement);
  const Status closed = replacement.Close();
  if (status) status = closed;
  if (status) status = RenameFile(temporary, path);
  if (!status) {
    RemoveFile(temporary);
    return status;
  }
  // The rename is done; a directory that cannot be synced leaves it to the system.
  SyncDirectory(path.parent_path());
  return Status::Done();
}

Status ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  // The new file keeps the permissions of the one it replaces.
  unsigned mode = 0;
  const bool replacing = TheFileSystem().PermissionsOf(path, mode).Ok();
  OpenedFile opened = OpenReplacement(path);
  if (!opened.status) return opened.status;
  // A file system that refuses the old permissions (one without them) still
  // gets the new content, with the permissions new files get there.
  if (replacing) static_cast<void>(opened.file.System().SetPermissions(opened.file, mode));
  return FinishReplacement(opened.file, path, WriteAt(opened.file, 0, bytes));
}

}  // namespace ct
