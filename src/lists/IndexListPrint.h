#pragma once
// The printed lists through the index of the member or the film file: each
// asks its start number and its question, then prints the records its
// selection takes, one line each, as one job on the default printer. A list is
// one constant of this type; its command registers it as PrintList<that constant>.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lists/ListQuestion.h"
#include "print/PrintedColumns.h"
#include "lists/ListRecords.h"

namespace ct {

struct Shop;
class Ui;

template <class Record>
struct PrintedList {
  std::string_view heading{};
  std::string_view startQuestion{};  // none: from number 1
  ListQuestion question{};
  typename SelectionOf<Record>::Kind selects{};
  std::string (*line)(Shop&, const Record&) = nullptr;
  // The careful layout, with careful entry: the columns, headed on every
  // page, and a record's cells in them. None: the line above serves.
  std::span<const PrintedColumn> columns{};
  std::vector<std::string> (*cells)(Shop&, const Record&) = nullptr;
};

template <class Record>
void PrintIndexList(Shop& shop, Ui& ui, const PrintedList<Record>& list);

extern template void PrintIndexList(Shop&, Ui&, const PrintedList<MemberRecord>&);
extern template void PrintIndexList(Shop&, Ui&, const PrintedList<FilmRecord>&);

// The command that prints `list`.
template <const auto& list>
void PrintList(Shop& shop, Ui& ui) {
  PrintIndexList(shop, ui, list);
}

}  // namespace ct
