#pragma once
// The temporary alphabetical files the alphabetical lists read: "m2.dat", the
// members by surname, and "f2.dat", the films by title, each holding only the
// names that begin with a letter of a range the operator chooses.

#include <string_view>

#include "records/ShopFiles.h"

namespace ct {

struct Shop;
class Ui;

enum class AlphabeticalKind { Members, Films };


// Asks for the start and end letters and writes the file anew. True when it is
// built; false when the operator cancelled or chose no valid range (no
// message) or a failure was reported. Memory is bounded by the largest group
// of names sharing their first two characters, whatever the size of the file.
bool BuildAlphabeticalFile(Shop& shop, Ui& ui, AlphabeticalKind kind);

}  // namespace ct
