/*
 * Binds command numbers to the functions that show or print lists, letters and reservations. The
 * handlers share one signature, taking the shop and the user interface, so a function that needs a
 * further argument gets it through a small template or wrapper that fixes it at compile time.
 * ListCommands hands the finished table to its caller; nothing is run here until a handler from a
 * row is called.
 */
#include "lists/ListCommands.h"

#include "lists/FilmListPrint.h"
#include "lists/FilmLists.h"
#include "lists/Mailmerge.h"
#include "lists/MemberListPrint.h"
#include "lists/OverdueLetters.h"
#include "lists/PrintSetup.h"
#include "lists/MemberLists.h"
#include "lists/ReservationList.h"
#include "lists/TransactionData.h"
#include "reservations/ReservationChanges.h"
#include "shop/CommandNumbers.h"

namespace ct {
namespace {

// The kind is a template argument because a table row holds a plain function, with no room for
// data of its own. Each kind used in the table yields a separate function that passes its number
// to ShowMemberList.
template <int kind>
void MemberList(Shop& shop, Ui& ui) {
  ShowMemberList(shop, ui, kind);
}

// The rows below pass the command number itself as the kind, whereas the member lists on screen
// pass a list_kind constant.
template <int kind>
void FilmList(Shop& shop, Ui& ui) {
  ShowFilmList(shop, ui, kind);
}

// PrintFilmList receives the command number, so the number in the row and the one in the angle
// brackets must agree.
template <int command>
void PrintedFilmList(Shop& shop, Ui& ui) {
  PrintFilmList(shop, ui, command);
}

// PrintMemberList chooses heading and selection by this number and does nothing for one it does
// not know.
template <int command>
void PrintedMemberList(Shop& shop, Ui& ui) {
  PrintMemberList(shop, ui, command);
}

// Command 1086: the day chosen, shown as the reservations list.
void ListReservations(Shop& shop, Ui& ui) {
  // Without a chosen day the result is empty and no list is shown.
  if (const auto day = ChooseReservedDay(shop, ui)) ShowReservationList(shop, ui, *day);
}

// Both letters go through PrintOverdueLetter; only the enumerator differs, and it decides the
// wording and the row positions.
void Reminder(Shop& shop, Ui& ui) { PrintOverdueLetter(shop, ui, OverdueLetter::Reminder); }
void FinalNotice(Shop& shop, Ui& ui) { PrintOverdueLetter(shop, ui, OverdueLetter::FinalNotice); }

// A new list needs its row here. Functions that already take just the shop and the user interface,
// such as Mailmerge and PrintSetup, stand in the table without a wrapper.
constexpr CommandRow kCommands[] = {
    {command::kMembersFromNumber, MemberList<list_kind::kMembersFromNumber>},
    {command::kMembersAlphabetically, MemberList<list_kind::kMembersAlphabetically>},
    {command::kMembersOwing, MemberList<list_kind::kMembersOwing>},
    {command::kMembersNotCategory1, MemberList<list_kind::kMembersNotCategory1>},
    {command::kMembersActive, MemberList<list_kind::kMembersActive>},
    {command::kTransactionData, TransactionData},
    {command::kRecentRentals, MemberList<list_kind::kRecentRentals>},
    {command::kMembersOverdue, MemberList<list_kind::kMembersOverdue>},
    {command::kPrintMembersFromNumber, PrintedMemberList<command::kPrintMembersFromNumber>},
    {command::kPrintMembersAlphabetically, PrintedMemberList<command::kPrintMembersAlphabetically>},
    {command::kPrintMembersActive, PrintedMemberList<command::kPrintMembersActive>},
    {command::kPrintMembersOwing, PrintedMemberList<command::kPrintMembersOwing>},
    {command::kPrintMembersNotCategory1, PrintedMemberList<command::kPrintMembersNotCategory1>},
    {command::kPrintMembersNotRentedSince, PrintedMemberList<command::kPrintMembersNotRentedSince>},
    {command::kPrintOverdueMembers, PrintedMemberList<command::kPrintOverdueMembers>},
    {command::kOverdueLetter1, Reminder},
    {command::kOverdueLetter2, FinalNotice},
    {command::kMailmerge, Mailmerge},
    {command::kPrintSetup, PrintSetup},
    {command::kListReservations, ListReservations},
    {command::kPrintFilmsFromNumber, PrintedFilmList<command::kPrintFilmsFromNumber>},
    {command::kPrintFilmsAlphabetically, PrintedFilmList<command::kPrintFilmsAlphabetically>},
    {command::kPrintFilmsActive, PrintedFilmList<command::kPrintFilmsActive>},
    {command::kPrintFilmsByCategory, PrintedFilmList<command::kPrintFilmsByCategory>},
    {command::kPrintFilmsNotRentedSince, PrintedFilmList<command::kPrintFilmsNotRentedSince>},
    {command::kPrintFilmsOverdue, PrintedFilmList<command::kPrintFilmsOverdue>},
    {command::kPrintFilmsRentedToday, PrintedFilmList<command::kPrintFilmsRentedToday>},
    {command::kPrintFilmsRentedOnDay, PrintedFilmList<command::kPrintFilmsRentedOnDay>},
    {command::kPrintStock, PrintedFilmList<command::kPrintStock>},
    {command::kStockList, FilmList<command::kStockList>},
    {command::kFilmsFromNumber, FilmList<command::kFilmsFromNumber>},
    {command::kFilmsAlphabetically, FilmList<command::kFilmsAlphabetically>},
    {command::kFilmsByCategory, FilmList<command::kFilmsByCategory>},
    {command::kFilmsByFormat, FilmList<command::kFilmsByFormat>},
    {command::kFilmsByActor, FilmList<command::kFilmsByActor>},
    {command::kFilmsByDirector, FilmList<command::kFilmsByDirector>},
    {command::kFilmsOverdue, FilmList<command::kFilmsOverdue>},
    {command::kFilmsRentedToday, FilmList<command::kFilmsRentedToday>},
    {command::kFilmsActive, FilmList<command::kFilmsActive>},
    {command::kFilmsRentedOnDay, FilmList<command::kFilmsRentedOnDay>},
};

}  // namespace

// The array has static storage, so its rows exist for the whole run of the program.
CommandTable ListCommands() { return kCommands; }

}  // namespace ct
