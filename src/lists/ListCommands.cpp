/*
 * Maps command numbers to the functions that show or print lists, letters and related dialogs.
 * Many rows name a template instance whose argument is a list description or a record type, so one
 * function body serves many lists and each instance still fits a row. The remaining rows name
 * ordinary functions, some of them small adapters defined here. Nothing is run in this code:
 * ListCommands only hands the table over, and the handlers get the shop and the user interface
 * when called.
 */
#include "lists/ListCommands.h"

#include "lists/AlphabeticalLists.h"
#include "lists/FilmLists.h"
#include "lists/Mailmerge.h"
#include "lists/MemberLists.h"
#include "lists/OverdueLetters.h"
#include "lists/OverdueMembersPrint.h"
#include "lists/PrintSetup.h"
#include "lists/RecentFilmsList.h"
#include "lists/ReservationList.h"
#include "lists/StockList.h"
#include "lists/TransactionData.h"
#include "reservations/ReservationChanges.h"
#include "shop/CommandNumbers.h"

namespace ct {
namespace {

// Command 1086: the day chosen, shown as the reservations list.
void ListReservations(Shop& shop, Ui& ui) {
  // The day is optional: when none comes back, no list is opened and the command simply ends.
  if (const auto day = ChooseReservedDay(shop, ui)) ShowReservationList(shop, ui, *day);
}

// A row holds a function and no further argument, so these two wrappers fix which letter
// PrintOverdueLetter prints.
void Reminder(Shop& shop, Ui& ui) { PrintOverdueLetter(shop, ui, OverdueLetter::Reminder); }
void FinalNotice(Shop& shop, Ui& ui) { PrintOverdueLetter(shop, ui, OverdueLetter::FinalNotice); }

// Screen and print variants are separate commands with separate descriptions: kMembersOwing shows
// member_lists::kOwing, while kPrintMembersOwing prints member_lists::kPrintOwing. A new list
// needs both a description and a row here, since a description alone is not reachable through this
// table.
constexpr CommandRow kCommands[] = {
    {command::kMembersFromNumber, ShowList<member_lists::kFromNumber>},
    {command::kMembersAlphabetically, ShowAlphabeticalList<MemberRecord>},
    {command::kMembersOwing, ShowList<member_lists::kOwing>},
    {command::kMembersNotCategory1, ShowList<member_lists::kNotCategory1>},
    {command::kMembersActive, ShowList<member_lists::kActive>},
    {command::kTransactionData, TransactionData},
    {command::kRecentRentals, ShowRecentRentals},
    {command::kMembersOverdue, ShowList<member_lists::kOverdue>},
    {command::kPrintMembersFromNumber, PrintList<member_lists::kPrintFromNumber>},
    {command::kPrintMembersAlphabetically, PrintAlphabeticalList<MemberRecord>},
    {command::kPrintMembersActive, PrintList<member_lists::kPrintActive>},
    {command::kPrintMembersOwing, PrintList<member_lists::kPrintOwing>},
    {command::kPrintMembersNotCategory1, PrintList<member_lists::kPrintNotCategory1>},
    {command::kPrintMembersNotRentedSince, PrintList<member_lists::kPrintNotRentedSince>},
    {command::kPrintOverdueMembers, PrintOverdueMembers},
    {command::kOverdueLetter1, Reminder},
    {command::kOverdueLetter2, FinalNotice},
    {command::kMailmerge, Mailmerge},
    {command::kPrintSetup, PrintSetup},
    {command::kListReservations, ListReservations},
    {command::kPrintFilmsFromNumber, PrintList<film_lists::kPrintFromNumber>},
    {command::kPrintFilmsAlphabetically, PrintAlphabeticalList<FilmRecord>},
    {command::kPrintFilmsActive, PrintList<film_lists::kPrintActive>},
    {command::kPrintFilmsByCategory, PrintList<film_lists::kPrintByCategory>},
    {command::kPrintFilmsNotRentedSince, PrintList<film_lists::kPrintNotRentedSince>},
    {command::kPrintFilmsOverdue, PrintList<film_lists::kPrintOverdue>},
    {command::kPrintFilmsRentedToday, PrintList<film_lists::kPrintRentedToday>},
    {command::kPrintFilmsRentedOnDay, PrintList<film_lists::kPrintRentedOnDay>},
    {command::kPrintStock, PrintStockList},
    {command::kStockList, ShowStockList},
    {command::kFilmsFromNumber, ShowList<film_lists::kFromNumber>},
    {command::kFilmsAlphabetically, ShowAlphabeticalList<FilmRecord>},
    {command::kFilmsByCategory, ShowList<film_lists::kByCategory>},
    {command::kFilmsByFormat, ShowList<film_lists::kByFormat>},
    {command::kFilmsByActor, ShowList<film_lists::kByActor>},
    {command::kFilmsByDirector, ShowList<film_lists::kByDirector>},
    {command::kFilmsOverdue, ShowList<film_lists::kOverdue>},
    {command::kFilmsRentedToday, ShowList<film_lists::kRentedToday>},
    {command::kFilmsActive, ShowList<film_lists::kActive>},
    {command::kFilmsRentedOnDay, ShowList<film_lists::kRentedOnDay>},
};

}  // namespace

// kCommands has static storage, so a table that merely refers to its rows stays valid after the
// return.
CommandTable ListCommands() { return kCommands; }

}  // namespace ct
