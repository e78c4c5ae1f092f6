#pragma once
// The low-level steps every careful file write shares.

#include <filesystem>
#include <string_view>

namespace ct {

// Writes every byte, going on after interrupted or partial writes.
bool WriteAll(int fd, std::string_view bytes);

// A new or renamed directory entry only lasts once the directory is on disk.
// Some file systems refuse fsync on a directory; the write itself stands then.
void SyncDirectory(const std::filesystem::path& directory);

}  // namespace ct
