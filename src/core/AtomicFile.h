#pragma once
// Replacing a whole file so that a crash or a full disk leaves either the old
// file or the new one, never a truncated mixture: the bytes go to a file beside
// it, reach the disk, and only then take the old name.

#include <filesystem>
#include <functional>
#include <string_view>

namespace ct {

// The steps of a replacement, in order, for tests that make one of them fail.
enum class ReplaceStep { Create, Write, Sync, Rename };
// Returns false to make the step fail as the system call would.
using ReplaceStepCheck = std::function<bool(ReplaceStep)>;

// The file beside `path` that receives the new bytes ("ct.cfg.new").
std::filesystem::path ReplacementPath(const std::filesystem::path& path);

// Writes `bytes` as the new content of `path`. False when the old file (if any)
// is still in place; a failed attempt leaves no temporary file behind.
bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           const ReplaceStepCheck& check = {});

}  // namespace ct
