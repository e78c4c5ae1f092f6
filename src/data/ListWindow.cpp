/*
 * Shows a list page by page: a source writes rows through ListRows, the window shows the page, and
 * More has the source fill a fresh one. The full flag, set by the last row or by CloseEarly,
 * decides whether More leads anywhere.
 */
#include "data/ListWindow.h"

#include <cstddef>
#include <utility>

namespace ct {
namespace {

// The cells' widths less their terminators.
constexpr std::size_t kCellChars[ListPage::kColumns] = {39, 39, 29, 29};

}  // namespace

ListCell ListCell::Parts(std::vector<std::string> parts) {
  ListCell cell;
  for (std::size_t i = 0; i < parts.size(); ++i) cell.text_ += (i == 0 ? "" : ", ") + parts[i];
  cell.parts_ = std::move(parts);
  return cell;
}

// A row beyond the last is dropped without a sign, so a source that writes several rows for one
// record must look at Left first.
void ListRows::Add(const ListCell& c1, const ListCell& c2, const ListCell& c3, const ListCell& c4) {
  if (filled_ >= ListPage::kRows) return;
  const ListCell* cells[ListPage::kColumns] = {&c1, &c2, &c3, &c4};
  const auto r = static_cast<std::size_t>(filled_);
  for (std::size_t c = 0; c < ListPage::kColumns; ++c) {
    page_.cells[r][c] = cells[c]->Text().substr(0, kCellChars[c]);
    page_.parts[r][c] = cells[c]->PartTexts();
  }
  if (++filled_ == ListPage::kRows) page_.full = true;
}

void ShowPagedList(Shop& shop, Ui& ui, std::string_view title, ListSource& source, std::string_view whenEmpty) {
  ShowPagedList(shop, ui, title, source, ListHeadings{}, whenEmpty);
}

void ShowPagedList(Shop& shop, Ui& ui, std::string_view title, ListSource& source, const ListHeadings& headings,
                   std::string_view whenEmpty) {
  ListPage page;
  page.title = std::string(title);
  for (std::size_t c = 0; c < headings.size(); ++c) page.headings[c] = std::string(headings[c]);
  ListRows first(page);
  if (!source.Fill(shop, ui, first)) return;
  if (first.Filled() == 0) {
    if (!whenEmpty.empty()) ui.Message(whenEmpty, "Problem");
    return;
  }
  // The next page is built aside and replaces the shown one only when its fill succeeds; on a page
  // that is not full, More ends the loop.
  while (ui.ShowListPage(page) == ListReply::More && page.full) {
    ListPage next;
    next.title = page.title;
    next.headings = page.headings;
    next.number = page.number + 1;
    ListRows rows(next);
    if (source.Fill(shop, ui, rows)) page = std::move(next);
  }
}

}  // namespace ct
