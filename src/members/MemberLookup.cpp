/*
 * Thin entry points to the shared record lookup, fixing its question and whether the member found
 * is shown.
 */
#include "members/MemberLookup.h"

#include "data/RecordLookup.h"
#include "shop/Shop.h"

namespace ct {

std::int32_t LookUpMember(Shop& shop, Ui& ui, std::string_view question) {
  return AskForRecord(shop, ui, shop.members, question, false);
}

void ShowMemberByNumber(Shop& shop, Ui& ui) {
  AskForRecord(shop, ui, shop.members, "Enter the member number:", true);
}

// Passes 0 as the number, without asking for one first.
void FindMemberByName(Shop& shop, Ui& ui) { FindMember(shop, ui, 0, true); }

}  // namespace ct
