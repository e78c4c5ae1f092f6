/*
 * Wraps the shared record lookups for members: by number and shown, by name at once, or by number
 * with the result returned.
 */
#include "members/MemberLookup.h"

#include "data/RecordLookup.h"
#include "shop/Shop.h"

namespace ct {

void ShowMemberByNumber(Shop& shop, Ui& ui) {
  AskForRecord(shop, ui, shop.members, "Enter the member number:", true);
}

void FindMemberByName(Shop& shop, Ui& ui) { FindMember(shop, ui, 0, true); }

std::int32_t AskForMember(Shop& shop, Ui& ui) {
  return AskForRecord(shop, ui, shop.members, "Enter the member number (Enter to find):", false);
}

}  // namespace ct
