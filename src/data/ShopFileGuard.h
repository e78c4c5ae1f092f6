#pragma once
// Which paths are the shop's own files, so that a command writing a file the
// operator names cannot overwrite the shop's data through a typing slip.

#include <filesystem>

namespace ct {

struct Shop;
class Ui;

// True for a record, configuration, log, journal, settings, reservation or sorting file
// of the data directory or a member picture there, by whatever name it is
// reached (relative, through links); names compare without regard to case.
bool IsShopFile(const Shop& shop, const std::filesystem::path& file);

// For a command about to write the file the operator named: true, after the
// message "... is one of the shop's own files: export to another name.",
// when it is one of them.
bool RefusedAsShopFile(const Shop& shop, Ui& ui, const std::filesystem::path& file);

}  // namespace ct
