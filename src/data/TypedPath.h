#pragma once
// File names the operator types. Every answer arrives in Latin-1, as the
// shop's texts are; the file system names files in UTF-8.

#include <filesystem>
#include <string>
#include <string_view>

namespace ct {

struct Shop;

// The file a typed name means: its characters in UTF-8, and a name without a
// directory in the data directory (the working directory).
std::filesystem::path TypedPath(const Shop& shop, std::string_view typed);

// The last part of a path as the operator's texts show it: in Latin-1.
std::string ShownFileName(const std::filesystem::path& path);

}  // namespace ct
