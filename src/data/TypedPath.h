#pragma once
// File names the operator types. A name box keeps what was typed in UTF-8,
// the file system's own encoding; the shop's texts show names in Latin-1.

#include <filesystem>
#include <string>
#include <string_view>

namespace ct {

struct Shop;

// The file a typed name means: a name without a directory is in the data
// directory (the working directory).
std::filesystem::path TypedPath(const Shop& shop, std::string_view typed);

// The last part of a path as the operator's texts show it: in Latin-1.
std::string ShownFileName(const std::filesystem::path& path);

}  // namespace ct
