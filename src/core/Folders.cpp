#include "core/Folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>
#include <vector>

namespace ct {

IoStatus CreateFolders(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> missing;
  std::error_code error;
  for (std::filesystem::path at = folder.lexically_normal(); !at.empty(); at = at.parent_path()) {
    if (std::filesystem::is_directory(at, error)) break;
    missing.push_back(at);
    if (at == at.parent_path()) break;
  }
  for (auto made = missing.rbegin(); made != missing.rend(); ++made) {
    if (made->filename().empty()) continue;  // the trailing separator of a name
    if (::mkdir(made->c_str(), 0777) != 0 && errno != EEXIST) return IoStatus::Failed(errno);
    const std::filesystem::path parent = made->has_parent_path() ? made->parent_path() : std::filesystem::path(".");
    if (const IoStatus synced = SyncDirectory(parent); !synced) return synced;
  }
  return IoStatus::Done();
}

}  // namespace ct
