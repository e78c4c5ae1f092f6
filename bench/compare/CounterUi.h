#pragma once
// The clerk at the counter, for the benchmarks and the tests that run a day's
// commands: answers prompts from a queue, presses dialog buttons from a queue,
// ticks every box of the RETURN dialog, takes the first page of a list and
// accepts every message.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/NoDevicesUi.h"

namespace ct::bench {

// Rows of a list page with anything in them.
inline int FilledRows(const ListPage& page) {
  int rows = 0;
  for (const auto& row : page.cells)
    for (const std::string& cell : row)
      if (!cell.empty()) {
        ++rows;
        break;
      }
  return rows;
}

class CounterUi final : public NoDevicesUi {
 public:
  std::deque<std::string> answers;  // an empty queue cancels the prompt
  std::deque<int> presses;          // an empty queue leaves the dialog with Cancel
  int messages = 0;
  int pages = 0;
  int lastPageRows = 0;  // rows with anything in them on the last page shown
  bool moreToTheEnd = false;  // More on every full page, so the whole list is shown
  int rowsShown = 0;          // rows with anything in them, over every page
  bool keepPages = false;     // every page shown goes into pagesShown
  std::vector<ListPage> pagesShown;

  std::optional<std::string> Prompt(std::string_view, std::string_view) override {
    if (answers.empty()) return std::nullopt;
    std::string answer = std::move(answers.front());
    answers.pop_front();
    return answer;
  }
  Reply Message(std::string_view, std::string_view, MessageButtons buttons, MessageIcon) override {
    ++messages;
    return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel ? Reply::Ok : Reply::Yes;
  }
  int RunDialog(DialogModel& dialog) override {
    constexpr int kReturnDialog = 809, kFirstReturnBox = 4000, kReturnBoxes = 10;
    if (dialog.resourceId == kReturnDialog)
      for (int id = kFirstReturnBox; id < kFirstReturnBox + kReturnBoxes; ++id)
        if (DialogControl* box = dialog.Find(id)) box->checked = true;
    dialog.closedWith = 0;
    while (dialog.IsOpen() && !presses.empty()) {
      const int id = presses.front();
      presses.pop_front();
      dialog.Press(id, *this);
    }
    return dialog.IsOpen() ? DialogModel::kCancel : dialog.closedWith;
  }
  ListReply ShowListPage(const ListPage& page) override {
    ++pages;
    lastPageRows = FilledRows(page);
    rowsShown += lastPageRows;
    if (keepPages) pagesShown.push_back(page);
    return moreToTheEnd && page.full ? ListReply::More : ListReply::Cancel;
  }
  std::optional<int> Select(std::string_view, const std::vector<std::string>&) override { return std::nullopt; }
};

}  // namespace ct::bench
