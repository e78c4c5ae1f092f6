/*
 * Builds the text lines of one of three pick lists and turns the operator's pick into an index
 * checked against those lines. SelectionLines chooses the builder by mode, and SelectionList shows
 * its result. The day and entry builders share the shop's one reservation buffer: the first
 * overwrites it day by day, the second lists what is already there, so the wanted day must be
 * loaded before entries are listed.
 */
#include "reservations/SelectionList.h"


#include "core/FixedText.h"
#include "platform/Ui.h"
#include "reservations/DayDate.h"
#include "records/ReservationDayRecord.h"
#include "shop/Shop.h"
#include "core/Stamps.h"

namespace ct {
namespace {

constexpr std::size_t kEntryTextChars = 10;

std::vector<std::string> DayLines(Shop& shop, Ui& ui) {
  const OpenedFile file = OpenFile(shop.File(kReservationFile), OpenMode::Read);
  if (!file.status) {
    ui.Message("Data file: resn.dat, not present.", "Fatal error");
    return {};
  }
  std::vector<std::string> lines;
  for (int d = 0; d < kReservationDaysOffered; ++d) {
    ReadReservationRecord(file.file, d, shop.reservation);
    const CalendarDay date = DayDate(shop, d);
    const char* weekday = kWeekdayNames[date.weekday];
    const int count = shop.reservation.count;
    lines.push_back(count > 0 ? Format("%s %d/%d/%d (%d)", weekday, date.day, date.month, date.year, count)
                              : Format("%s %d/%d/%d", weekday, date.day, date.month, date.year));
  }
  return lines;
}

std::vector<std::string> EntryLines(const ReservationDay& record) {
  std::vector<std::string> lines;
  for (int slot = 0; slot < ReservationDay::kSlots; ++slot) {
    // Free slots leave no gap, so a line's index is not a slot number: with slots 0 and 3
    // occupied, index 1 stands for slot 3.
    if (record.slotState[slot] != ReservationDay::kOccupied) continue;
    std::string line(TextOf(record.memberText[slot]).substr(0, kEntryTextChars));
    line += ", ";
    line += TextOf(record.filmText[slot]).substr(0, kEntryTextChars);
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> CategoryLines(const Shop& shop) {
  std::vector<std::string> lines{"ALL"};
  for (const auto& code : shop.config.categoryCodes) lines.emplace_back(TextOf(code));
  return lines;
}

}  // namespace

std::vector<std::string> SelectionLines(Shop& shop, Ui& ui, SelectionMode mode) {
  switch (mode) {
    case SelectionMode::Day:
      return DayLines(shop, ui);
    case SelectionMode::Entry:
      return EntryLines(shop.reservation);
    case SelectionMode::Category:
      return CategoryLines(shop);
  }
  return {};
}

std::optional<int> SelectionList(Shop& shop, Ui& ui, SelectionMode mode, std::string_view caption) {
  const std::vector<std::string> lines = SelectionLines(shop, ui, mode);
  const std::optional<int> choice = ui.Select(caption, lines);
  // An index is handed on only if it fits these lines; with an empty list the size is 0, so no
  // index passes.
  if (!choice || *choice < 0 || *choice >= static_cast<int>(lines.size())) return std::nullopt;
  return choice;
}

}  // namespace ct
