/*
 * Lays out one member record as rows of the list window. The three plain rows add exactly one row
 * and return true; the overdue block takes its films from OverdueItems and adds nothing for a
 * member without any. When it lacks room it closes the page and returns false, with no row added.
 */
#include "lists/MemberRows.h"

#include <string>
#include <vector>

#include "core/FixedText.h"
#include "core/Stamps.h"
#include "data/ListWindow.h"
#include "lists/OverdueItems.h"

namespace ct {
namespace {

std::string NameOf(const MemberRecord& member) {
  return Format("%s %s", std::string(TextOf(member.title)).c_str(), std::string(TextOf(member.initial)).c_str());
}

}  // namespace

bool MemberNumberRow(Shop&, const MemberRecord& member, ListRows& rows) {
  rows.Add(Format("%d", member.number), TextOf(member.surname), NameOf(member), TextOf(member.road));
  return true;
}

bool MemberOwedRow(Shop&, const MemberRecord& member, ListRows& rows) {
  const std::string surname(TextOf(member.surname));
  rows.Add(Format("%d", member.number), ListCell::Parts({Format("%.2f", member.owed), surname}), NameOf(member),
           TextOf(member.road));
  return true;
}

bool MemberCategoryRow(Shop&, const MemberRecord& member, ListRows& rows) {
  const std::string surname(TextOf(member.surname));
  rows.Add(Format("%d", member.number), Format("%d, %s", member.category, surname.c_str()), NameOf(member),
           TextOf(member.road));
  return true;
}

bool MemberOverdueBlock(Shop& shop, const MemberRecord& member, ListRows& rows) {
  const std::vector<OverdueItem> items = OverdueItems(shop, member);
  if (items.empty()) return true;
  // The 2 counts the empty row and the member's own row, so three late films need 5 rows left. The
  // test stands before the first Add: after it, part of the block would already be on the page.
  if (rows.Left() < static_cast<int>(items.size()) + 2) {
    rows.CloseEarly();
    return false;
  }
  const std::string telephone(TextOf(member.telephone));
  rows.AddEmpty();
  rows.Add(Format("%d", member.number), TextOf(member.surname), NameOf(member), Format("T. %s", telephone.c_str()));
  for (const OverdueItem& item : items) {
    // The same place indexes the stamp and the film number, which keeps both on one film.
    const auto& out = member.onHireOut[item.place];
    const std::string date(StampDate(out));
    rows.Add({}, Format("%d at %s", member.onHireFilms[item.place], StampClock(out).c_str()),
             Format("on %s", date.c_str()), Format("%d days", item.days));
  }
  return true;
}

}  // namespace ct
