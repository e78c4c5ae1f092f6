#pragma once
// The start-up's one pass over each record file: the index pairs, the sort
// keys, the counters and, for films and members, the facts kept per slot and
// what they count, all taken from one sequential read of the file.

namespace ct {

struct Shop;
class Ui;

// Loads one record file into its index, keys and kept facts in one pass (the
// last record read is left current); false after its message.
bool LoadMemberFile(Shop& shop, Ui& ui);
bool LoadFilmFile(Shop& shop, Ui& ui);
bool LoadStockFile(Shop& shop, Ui& ui);

}  // namespace ct
