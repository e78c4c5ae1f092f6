#include "lists/ListCommands.h"

#include "lists/MemberLists.h"
#include "lists/TransactionData.h"
#include "shop/CommandNumbers.h"

namespace ct {
namespace {

template <int kind>
void MemberList(Shop& shop, Ui& ui) {
  ShowMemberList(shop, ui, kind);
}

constexpr CommandRow kCommands[] = {
    {command::kMembersFromNumber, MemberList<list_kind::kMembersFromNumber>},
    {command::kMembersAlphabetically, MemberList<list_kind::kMembersAlphabetically>},
    {command::kMembersOwing, MemberList<list_kind::kMembersOwing>},
    {command::kMembersNotCategory1, MemberList<list_kind::kMembersNotCategory1>},
    {command::kMembersActive, MemberList<list_kind::kMembersActive>},
    {command::kTransactionData, TransactionData},
    {command::kRecentRentals, MemberList<list_kind::kRecentRentals>},
    {command::kMembersOverdue, MemberList<list_kind::kMembersOverdue>},
};

}  // namespace

CommandTable ListCommands() { return kCommands; }

}  // namespace ct
