#pragma once
// The list window's pages: 13 rows of four cells, filled by a list source from
// where the previous page stopped, "More" on a full page asking for the next.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Ui.h"

namespace ct {

struct Shop;

// One cell of a row: a text, or parts the window shows in columns of their
// own (ListCell::Parts({"8.50", "DUNCAN"}) reads "8.50, DUNCAN" elsewhere).
class ListCell {
 public:
  ListCell() = default;
  ListCell(std::string_view text) : text_(text) {}
  ListCell(const std::string& text) : text_(text) {}
  ListCell(const char* text) : text_(text) {}
  static ListCell Parts(std::vector<std::string> parts);
  const std::string& Text() const { return text_; }
  const std::vector<std::string>& PartTexts() const { return parts_; }

 private:
  std::string text_;
  std::vector<std::string> parts_;
};

// Writes the rows of one page from row 0 and tells when the page is full.
class ListRows {
 public:
  explicit ListRows(ListPage& page) : page_(page) {}
  int Filled() const { return filled_; }
  int Left() const { return ListPage::kRows - filled_; }
  bool Full() const { return page_.full; }
  // Texts longer than their cell (39, 39, 29, 29 characters) are cut.
  void Add(const ListCell& c1, const ListCell& c2, const ListCell& c3, const ListCell& c4);
  void AddEmpty() { Add({}, {}, {}, {}); }
  // The rest of the page stays empty and the page counts as full, so what did
  // not fit here opens the next page.
  void CloseEarly() { page_.full = true; }

 private:
  ListPage& page_;
  int filled_ = 0;
};

// One list's rows and its resume state between the pages.
class ListSource {
 public:
  virtual ~ListSource() = default;
  // Fills a fresh page, carrying on from where the last one stopped. False
  // when the data file could not be read: its message has been shown and the
  // resume state is as it was.
  virtual bool Fill(Shop& shop, Ui& ui, ListRows& rows) = 0;
};

inline constexpr std::string_view kNoItemsOnRecord = "No items on record.";

// Fills the first page and shows the window; each "More" fills the next page,
// and one that cannot be read leaves the window as it was. A first page
// without rows shows `whenEmpty` with the caption "Problem" (nothing at all if
// it is empty) and no window.
void ShowPagedList(Shop& shop, Ui& ui, std::string_view title, ListSource& source,
                   std::string_view whenEmpty = kNoItemsOnRecord);

// The same with the column headings the window shows above the rows.
using ListHeadings = std::array<std::string_view, ListPage::kColumns>;
void ShowPagedList(Shop& shop, Ui& ui, std::string_view title, ListSource& source, const ListHeadings& headings,
                   std::string_view whenEmpty = kNoItemsOnRecord);

}  // namespace ct
