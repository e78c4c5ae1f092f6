#pragma once
// Which paths are the shop's own files, so that a command writing a file the
// operator names cannot overwrite the shop's data through a typing slip.

#include <filesystem>

namespace ct {

struct Shop;

// True for a record, configuration, log, journal, settings, reservation or sorting file
// of the data directory or a member picture there, by whatever name it is
// reached (relative, through links); names compare without regard to case.
bool IsShopFile(const Shop& shop, const std::filesystem::path& file);

}  // namespace ct
