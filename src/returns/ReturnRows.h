#pragma once
// The RETURN dialog: the member's films on hire, one row each, ticked for return.

#include <array>
#include <cstdint>
#include <string>

#include "returns/OverdueCharge.h"

namespace ct {

struct Shop;
struct MemberRecord;
struct DialogModel;
class Ui;

struct ReturnRow {
  std::int32_t filmNumber = 0;  // 0: a row without a film
  std::string itemText;         // "%d, %s": number and title
  std::string hireDate;         // the date of the hire stamp
  bool ticked = false;
};

using ReturnRows = std::array<ReturnRow, kReturnRows>;

// The member's films in the order of their places, empty places skipped, each
// film read for its title. The film asked for starts ticked, and every film
// does when "Return all" is on.
ReturnRows BuildReturnRows(Shop& shop, Ui& ui, const MemberRecord& member, std::int32_t askedFilm);

// The dialog of the rows with the member.
DialogModel ReturnDialog(const MemberRecord& member, const ReturnRows& rows);

// Shows the rows with the member; true when "Return" was pressed, with each
// row's tick as the clerk left it.
bool ChooseReturnedFilms(Ui& ui, const MemberRecord& member, ReturnRows& rows);

}  // namespace ct
