#pragma once
// Folders the operator names for the program's output (backups, PDF files).

#include <filesystem>

#include "core/Status.h"

namespace ct {

// Makes the folder and every missing folder above it, each made one synced
// into its parent; done at once when the folder is there already.
Status CreateFolders(const std::filesystem::path& folder);

}  // namespace ct
