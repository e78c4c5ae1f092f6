#pragma once
// The member-side lists of the list window. Each list kind has the number of
// the command or caller that asks for it.

#include "shop/CommandNumbers.h"

namespace ct {

struct Shop;
class Ui;

// Every kind that needs nothing from its caller but the shop: 1011 to 1015,
// 1095, 1089, 1080; 1005 for the current member; 1003 and 1004 for the new
// member in the current member record, which they leave untouched. Other
// numbers do nothing.
void ShowMemberList(Shop& shop, Ui& ui, int kind);

// Kind 1002: the day `dayOffset` days after today (0 = today), already read
// into the shop's reservation buffer.
void ShowReservationList(Shop& shop, Ui& ui, int dayOffset);

// Kind 1006: from the start date on, which lies startIndex + 1 days before
// today (startIndex is its position in the daily takings, 0 to 400).
struct TakingsStart {
  int day = 0;
  int month = 0;
  int year = 0;
  int startIndex = 0;
};
void ShowTakingsList(Shop& shop, Ui& ui, const TakingsStart& start);

// The single kinds, as ShowMemberList calls them.
void ShowMemberIndexList(Shop& shop, Ui& ui, int kind);  // 1011, 1013, 1014, 1015, 1095
void ShowAlphabeticalMemberList(Shop& shop, Ui& ui);     // 1012
void ShowCurrentItems(Shop& shop, Ui& ui);               // 1005
void ShowRecentFilms(Shop& shop, Ui& ui, int kind);      // 1089, 1080

// Command 1065, "Transaction data": asks for a member number and shows that
// member's items on hire when a transaction is open.
void TransactionData(Shop& shop, Ui& ui);

}  // namespace ct
