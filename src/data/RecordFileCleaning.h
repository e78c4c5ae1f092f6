#pragma once
// The file reset's cleaning of the member and film files: every record loses
// its hire data, and numbers that cannot stand (below 1, or already carried by
// an earlier record) become deleted records. The file is replaced whole.

namespace ct {

struct Shop;
class Ui;

// False after its message ("not present", "no data", "corrupt", or a file that
// cannot be written), with the old file in place.
bool CleanFilmFile(Shop& shop, Ui& ui);
bool CleanMemberFile(Shop& shop, Ui& ui);

}  // namespace ct
