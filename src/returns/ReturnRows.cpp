/*
 * Turns a member's films on hire into dialog rows and reads back which of them the clerk ticked.
 * BuildReturnRows fills the rows, ReturnDialog lays them out as controls, and ChooseReturnedFilms
 * runs the dialog and copies the ticks back. The row number alone ties a film to its controls, so
 * the rows must keep their order from building to reading back.
 */
#include "returns/ReturnRows.h"

#include <array>
#include <string>
#include <vector>
#include <string_view>

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "data/RecordStore.h"
#include "platform/DialogModel.h"
#include "platform/Ui.h"
#include "returns/ReturnMemberText.h"
#include "shop/Shop.h"

namespace ct {
namespace {

constexpr int kReturnButton = 1;

// The date part of a stamp, from its sixth character.
std::string StampDate(std::string_view stamp) { return stamp.size() > 5 ? std::string(stamp.substr(5)) : std::string(); }

}  // namespace

ReturnRows BuildReturnRows(Shop& shop, Ui& ui, const MemberRecord& member, std::int32_t askedFilm) {
  ReturnRows rows;
  // Counted apart from the place so that gaps close up: films in places 0 and 2 fill rows 0 and 1.
  // Rows left over keep film number 0, which marks them as empty further on.
  int row = 0;
  for (int place = 0; place < kReturnRows; ++place) {
    const std::int32_t number = member.onHireFilms[place];
    if (number == 0) continue;
    // A film no longer on file shows its number alone.
    FilmRecord film;
    const bool onFile = ReadFilm(shop, ui, number, film) == RecordRead::Done;
    const std::string title = onFile ? std::string(TextOf(film.title)) : std::string();
    rows[row].filmNumber = number;
    rows[row].itemText = Format("%d, %s", number, title.c_str());
    rows[row].hireDate = StampDate(TextOf(member.onHireOut[place]));
    // An asked film of 0 ticks nothing by itself, because places holding 0 were skipped above.
    rows[row].ticked = number == askedFilm || shop.config.returnAll != 0;
    ++row;
  }
  return rows;
}

DialogModel ReturnDialog(const MemberRecord& member, const ReturnRows& rows) {
  DialogModel dialog;
  dialog.resourceId = 809;
  dialog.caption = "RETURN";
  dialog.AddText(1250, "Member", Format("%d", member.number), kNumberChars).Digits();
  dialog.AddText(1251, "Name", ReturnMemberName(member), kReturnMemberNameChars);
  dialog.AddText(1252, "Road", std::string(TextOf(member.road)), CharsOf(member.road));
  dialog.AddText(1253, "Comment", std::string(TextOf(member.comment)), CharsOf(member.comment));
  dialog.AddText(1254, "Transaction charge", Format("%.2f", static_cast<double>(member.transactionTotal)),
                 kMoneyChars)
      .Digits();
  // Rows without a film stay hidden: they can be neither seen nor ticked.
  std::vector<std::vector<int>> table;
  for (int row = 0; row < kReturnRows; ++row) {
    const bool holdsFilm = rows[row].filmNumber != 0;
    dialog.AddText(1230 + row, "Item", rows[row].itemText, kFilmItemChars).visible = holdsFilm;
    dialog.AddText(1240 + row, "Hired", rows[row].hireDate, kDateChars).visible = holdsFilm;
    dialog.AddCheckBox(4000 + row, "Return", rows[row].ticked).visible = holdsFilm;
    // Each row's ids are a base plus the row number: row 3 has 1233, 1243 and 4003.
    table.push_back({1230 + row, 1240 + row, 4000 + row});
  }
  // A film scanned while the box waits is ticked: the clerk scans each one
  // handed back.
  std::array<std::int32_t, kReturnRows> films{};
  // The numbers are copied because the scan handler lives on in the returned dialog, after this
  // function has ended.
  for (int row = 0; row < kReturnRows; ++row) films[row] = rows[row].filmNumber;
  dialog.scanned = [films](DialogModel& d, Ui&, std::string_view digits) {
    const std::int32_t number = ParseDecimal(digits);
    // Zero is excluded because empty rows hold 0 and would otherwise match. A scan only sets
    // ticks, so scanning the same film twice leaves it ticked.
    for (int row = 0; row < kReturnRows; ++row)
      if (number != 0 && films[row] == number) d.SetChecked(4000 + row, true);
  };
  dialog.AddButton(kReturnButton, "Return", true);
  dialog.AddButton(DialogModel::kCancel, "Cancel");
  // One row per film, its tick box beside it.
  dialog.layout.Rows("Member", {1250, 1251, 1252, 1253, 1254});
  dialog.layout.Table("Films on hire", {"Item", "Hired", "Return"}, table);
  dialog.layout.focus = 4000;
  return dialog;
}

bool ChooseReturnedFilms(Ui& ui, const MemberRecord& member, ReturnRows& rows) {
  DialogModel dialog = ReturnDialog(member, rows);
  // Any other answer leaves the rows untouched, still with the ticks they started with.
  if (ui.RunDialog(dialog) != kReturnButton) return false;
  for (int row = 0; row < kReturnRows; ++row) rows[row].ticked = dialog.Checked(4000 + row) && rows[row].filmNumber != 0;
  return true;
}

}  // namespace ct
