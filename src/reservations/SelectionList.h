#pragma once
// The selection list (dialog 819) through which the operator picks a day of
// the reservation book, one reservation of a day, or a film category.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ct {

struct Shop;
class Ui;

enum class SelectionMode {
  Day,       // days 0 to 27 of the book, with their reservation counts
  Entry,     // the reservations of the day in the buffer
  Category,  // "ALL" and the nine category codes
};

// The lines the list shows in `mode`. Day mode reads the book through the
// buffer, which holds day 27 afterwards; a missing book gives no lines.
std::vector<std::string> SelectionLines(Shop& shop, Ui& ui, SelectionMode mode);

// The chosen line's index, or nothing on Cancel (and for an empty list).
std::optional<int> SelectionList(Shop& shop, Ui& ui, SelectionMode mode, std::string_view caption);

}  // namespace ct
