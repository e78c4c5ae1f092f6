/*
 * Routes a list kind to the function that shows it. Kinds that follow the member index share one
 * function and pass their kind along, while the alphabetical list is first written to a file and
 * then paged from it.
 */
#include "lists/MemberLists.h"
#include "lists/CurrentItemsList.h"
#include "lists/MemberIndexLists.h"
#include "lists/RecentFilmsList.h"

#include "members/DuplicateChecks.h"

#include "lists/AlphaFileList.h"
#include "lists/AlphabeticalFile.h"
#include "shop/CommandNumbers.h"

namespace ct {

void ShowAlphabeticalMemberList(Shop& shop, Ui& ui) {
  // The file is built anew for each showing and must be complete before AlphaFileList reads it;
  // when building fails, no list opens.
  if (!BuildAlphabeticalFile(shop, ui, AlphabeticalKind::Members)) return;
  AlphaFileList list(kMemberAlphaFile, "Data file: m2.dat, not present.");
  ShowPagedList(shop, ui, "Alphabetical member list", list, {"Number", "Surname", "Title, initial", "Road"});
}

void ShowMemberList(Shop& shop, Ui& ui, int kind) {
  switch (kind) {
    case list_kind::kMembersFromNumber:
    case list_kind::kMembersOwing:
    case list_kind::kMembersNotCategory1:
    case list_kind::kMembersActive:
    case list_kind::kMembersOverdue:
      return ShowMemberIndexList(shop, ui, kind);
    case list_kind::kMembersAlphabetically:
      return ShowAlphabeticalMemberList(shop, ui);
    // Both checks share one function, which tells them apart by the kind.
    case list_kind::kNewMemberByName:
    case list_kind::kNewMemberByAddress:
      return ShowDuplicateCheck(shop, ui, kind);
    case list_kind::kCurrentItems:
      return ShowCurrentItems(shop, ui);
    case list_kind::kRecentRentals:
    case list_kind::kRecentReturns:
      return ShowRecentFilms(shop, ui, kind);
    default:
      return;
  }
}

}  // namespace ct
