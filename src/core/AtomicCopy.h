#pragma once
// Copying a file so that the copy it replaces survives a crash or a full disk:
// the bytes go to a file beside the target, reach the disk, and only then take
// the target's name. An interrupted copy never destroys the previous one.

#include <filesystem>

#include "core/Status.h"

namespace ct {

// Copies `from` over `to` byte for byte. On failure `to` is as it was, no
// temporary file is left behind, and the status names the step and the file.
Status CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace ct
