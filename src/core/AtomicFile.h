#pragma once
// Replacing a whole file so that a crash or a full disk leaves either the old
// file or the new one, never a truncated mixture: the bytes go to a file beside
// it, reach the disk, and only then take the old name.

#include <filesystem>
#include <string_view>

#include "core/FileIo.h"
#include "core/Status.h"

namespace ct {

// The file beside `path` that receives the new bytes ("ct.cfg.new").
std::filesystem::path ReplacementPath(const std::filesystem::path& path);

// The replacement of `path`, opened empty: a leftover from an attempt that
// died is removed first, never appended to.
OpenedFile OpenReplacement(const std::filesystem::path& path);
// Once the new content is written (`written` says how that went): syncs and
// closes the replacement and gives it the name `path`; on any failure removes
// it instead and gives the failure.
Status FinishReplacement(FileDescriptor& replacement, const std::filesystem::path& path, Status written);

// Writes `bytes` as the new content of `path`. A failure leaves the old file
// (if any) in place and no temporary file behind, and says which step failed.
Status ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace ct
