#pragma once
// The lists of the list window that follow the index of the member or the film
// file: each asks its start number and its question, then shows the records
// its selection takes, a page at a time. A list is one constant of this type;
// its command registers it as ShowList<that constant>.

#include <string_view>

#include "data/ListWindow.h"
#include "lists/ListQuestion.h"
#include "lists/ListRecords.h"

namespace ct {

struct Shop;
class Ui;

template <class Record>
struct IndexList {
  std::string_view title{};
  bool answerInTitle = false;  // the answer follows the title
  bool asksStartNumber = true;  // or from number 1
  ListQuestion question{};
  typename SelectionOf<Record>::Kind selects{};
  // A record's rows; false when they do not fit on this page.
  bool (*rows)(Shop&, const Record&, ListRows&) = nullptr;
  ListHeadings headings{};
};

template <class Record>
void ShowIndexList(Shop& shop, Ui& ui, const IndexList<Record>& list);

extern template void ShowIndexList(Shop&, Ui&, const IndexList<MemberRecord>&);
extern template void ShowIndexList(Shop&, Ui&, const IndexList<FilmRecord>&);

// The command that shows `list`.
template <const auto& list>
void ShowList(Shop& shop, Ui& ui) {
  ShowIndexList(shop, ui, list);
}

}  // namespace ct
