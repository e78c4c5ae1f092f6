/*
 * Asks for a member through the shared record lookup, without showing it.
 */
#include "members/MemberQuestion.h"

#include "data/RecordLookup.h"
#include "shop/Shop.h"

namespace ct {

std::int32_t AskForMember(Shop& shop, Ui& ui) {
  return AskForRecord(shop, ui, shop.members, "Enter the member number (Enter to find):", false);
}

}  // namespace ct
