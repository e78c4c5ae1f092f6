/*
 * Climbs from the folder to the nearest one that exists, then makes the missing ones from the top
 * down, since each needs its parent.
 */
#include "core/Folders.h"

#include <cerrno>
#include <system_error>
#include <vector>

#include "core/FileIo.h"
#include "core/FileSystem.h"

namespace ct {

Status CreateFolders(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> missing;
  std::error_code error;
  for (std::filesystem::path at = folder.lexically_normal(); !at.empty(); at = at.parent_path()) {
    if (std::filesystem::is_directory(at, error)) break;
    missing.push_back(at);
    if (at == at.parent_path()) break;
  }
  for (auto made = missing.rbegin(); made != missing.rend(); ++made) {
    // "a/b/" is collected as "a/b/", "a/b", "a"; the first has an empty filename and names the
    // same folder as "a/b".
    if (made->filename().empty()) continue;  // the trailing separator of a name
    if (const Status created = TheFileSystem().MakeDirectory(*made); !created && created.Errno() != EEXIST) return created;
    // A bare relative name has no parent path; its entry lies in the current directory.
    const std::filesystem::path parent = made->has_parent_path() ? made->parent_path() : std::filesystem::path(".");
    if (const Status synced = SyncDirectory(parent); !synced) return synced;
  }
  return Status::Done();
}

}  // namespace ct
