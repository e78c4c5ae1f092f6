#pragma once
// The file reset's cleaning of the member and film files: every record loses
// its hire data, and numbers that cannot stand (below 1, or already carried by
// an earlier record) become deleted records. The caller replaces the file
// whole with the cleaned bytes.

#include <optional>
#include <string>

namespace ct {

struct Shop;
class Ui;

// The file's bytes cleaned, or none after its message ("not present", "no
// data", "corrupt").
std::optional<std::string> CleanedFilmFile(Shop& shop, Ui& ui);
std::optional<std::string> CleanedMemberFile(Shop& shop, Ui& ui);

}  // namespace ct
