#pragma once
// The member-side lists of the list window. Each list kind has the number of
// the command or caller that asks for it.

namespace ct {

struct Shop;
class Ui;

namespace list_kind {
inline constexpr int kReservations = 1002;         // a day of the reservation book
inline constexpr int kNewMemberByName = 1003;      // duplicate check: the same surname
inline constexpr int kNewMemberByAddress = 1004;   // duplicate check: a road beginning with the new one
inline constexpr int kCurrentItems = 1005;         // the current member's items on hire
inline constexpr int kTakings = 1006;              // day by day from a start date
inline constexpr int kMembersFromNumber = 1011;
inline constexpr int kMembersAlphabetically = 1012;
inline constexpr int kMembersOwing = 1013;
inline constexpr int kMembersNotCategory1 = 1014;
inline constexpr int kMembersActive = 1015;
inline constexpr int kRecentReturns = 1080;
inline constexpr int kRecentRentals = 1089;
inline constexpr int kMembersOverdue = 1095;
}  // namespace list_kind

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
void ShowDuplicateCheck(Shop& shop, Ui& ui, int kind);   // 1003, 1004
void ShowCurrentItems(Shop& shop, Ui& ui);               // 1005
void ShowRecentFilms(Shop& shop, Ui& ui, int kind);      // 1089, 1080

// Command 1065, "Transaction data": asks for a member number and shows that
// member's items on hire when a transaction is open.
void TransactionData(Shop& shop, Ui& ui);

}  // namespace ct
