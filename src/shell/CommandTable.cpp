/*
 * Holds the layout and wording of the menus, the toolbar and the help texts as constant tables,
 * and answers lookups on them by number. Command numbers tie the tables together: a menu item, a
 * check mark, password greying and a toolbar button each name a command by its number, and nothing
 * here runs one. The menus form a tree reached from MenuBar(), in which a submenu is a span over
 * an array defined above it. The tables are fixed at compile time, so the functions need no setup,
 * can be called in any order, and return views that stay valid while the program runs. Static
 * assertions check the sort order and the table lengths that two of the lookups depend on.
 */
#include "shell/CommandTable.h"

#include <algorithm>
#include <array>

#include "shop/CommandNumbers.h"

namespace ct {
namespace {

// Makes a leaf of the menu tree. The title help number stays 0 and the span of entries stays
// empty, since only a submenu fills those. The text is a view and is not copied, so it has to
// outlive the entry, as the string literals below do.
constexpr MenuEntry Item(int command, std::string_view text) {
  return {MenuEntry::Kind::Item, command, text, 0, {}};
}
// Every field takes its default here, so the defaults of MenuEntry have to describe a separator.
// Changing the default kind there would turn each divider in the menus below into something else.
constexpr MenuEntry Separator() { return {}; }
// Makes a branch of the menu tree: the command number is 0 because a title runs nothing, and
// titleHelp is the number under which HelpText finds the title's help. The entries are viewed, not
// copied, so they must be an array that lives as long as the menu, such as the namespace-level
// ones here. A local array would leave the span dangling.
constexpr MenuEntry Submenu(std::string_view text, int titleHelp, std::span<const MenuEntry> entries) {
  return {MenuEntry::Kind::Submenu, 0, text, titleHelp, entries};
}

// The key hint of Exit is set off with spaces, not with the "\b" used for hints such as F5 in
// kFilms. It is therefore part of the text itself, and splitting the text at "\b" finds no hint in
// it. Status in kReports is written the same way.
constexpr MenuEntry kFile[] = {
    Item(command::kPrintSetup, "Print setup"),
    Item(command::kNewSearches, "New searches"),
    Separator(),
    Item(command::kExitPrintStatus, "Exit - print status"),
    Item(command::kExitPrintLog, "Exit - print log"),
    Item(command::kExitPrintStatusAndLog, "Exit - print status + log"),
    Separator(),
    Item(command::kExit, "E&xit                      Alt+X"),
};

// Stands before kFilms because the last entry of kFilms takes a span over it, and a constexpr
// initialiser can only use what is already defined. The eight mnemonics F, A, T, C, R, O, E and S
// all differ, so a new item needs another letter.
constexpr MenuEntry kFilmsPrint[] = {
    Item(command::kPrintFilmsFromNumber, "&From number .."),
    Item(command::kPrintFilmsAlphabetically, "&Alphabetically"),
    Item(command::kPrintFilmsActive, "Ac&tive"),
    Item(command::kPrintFilmsByCategory, "&Category"),
    Item(command::kPrintFilmsNotRentedSince, "Not &rented since .."),
    Item(command::kPrintFilmsOverdue, "&Overdue"),
    Item(command::kPrintFilmsRentedToday, "R&ented today"),
    Item(command::kPrintFilmsRentedOnDay, "Rented on a &set day"),
};

// The order here is the order on screen, with separators dividing the actions on one film, the two
// look-ups, the lists and the print submenu. An item can be moved freely, because the other tables
// refer to commands by number and not by their place in a menu.
constexpr MenuEntry kFilms[] = {
    Item(command::kAmendFilm, "&Amend"),
    Item(command::kDeleteFilm, "&Delete"),
    Item(command::kSellFilm, "&Sell"),
    Separator(),
    Item(command::kShowFilm, "&By number\bF5"),
    Item(command::kFindFilm, "By &title\bF2"),
    Separator(),
    Item(command::kFilmsFromNumber, "&From number\b^F"),
    Item(command::kFilmsAlphabetically, "A&lphabetically"),
    Item(command::kFilmsByCategory, "By &Category"),
    Item(command::kFilmsByFormat, "By For&mat"),
    Item(command::kFilmsByActor, "By Act&or"),
    Item(command::kFilmsByDirector, "By D&irector"),
    Item(command::kFilmsOverdue, "&Overdue"),
    Item(command::kFilmsRentedToday, "&Rented today"),
    Item(command::kFilmsActive, "Acti&ve"),
    Item(command::kFilmsRentedOnDay, "Re&nted on a &set day"),
    Item(command::kRecentRentals, "&Just rented"),
    Separator(),
    Submenu("Pri&nt", 2002, kFilmsPrint),
};

// Defined ahead of kMembers for the same reason as kFilmsPrint. These are the printing
// counterparts of the lists in kMembers and have command numbers of their own, so a change to a
// list item there does not alter the item here.
constexpr MenuEntry kMembersPrint[] = {
    Item(command::kPrintMembersFromNumber, "F&rom number .."),
    Item(command::kPrintMembersAlphabetically, "&Alphabetically"),
    Item(command::kPrintMembersActive, "A&ctive"),
    Item(command::kPrintMembersOwing, "&Owe money"),
    Item(command::kPrintMembersNotCategory1, "&Not category 1"),
    Item(command::kPrintMembersNotRentedSince, "No&t rented since .."),
};

// The member lists keep their menu order; "Active" is list 1015 and
// "Not category 1" list 1014.
constexpr MenuEntry kMembers[] = {
    Item(command::kDeleteMember, "&Delete"),
    Item(command::kPruneMembers, "&Prune"),
    Item(command::kLostCard, "&Lostcard"),
    Item(command::kAmendCredit, "&Amend credit"),
    Item(command::kUndoLastReturn, "&Undo last return"),
    Separator(),
    Item(command::kShowMember, "&Number\bF3"),
    Item(command::kFindMember, "B&y name\bF4"),
    Separator(),
    Item(command::kMembersFromNumber, "&From number\b^M"),
    Item(command::kMembersAlphabetically, "Alp&habetically"),
    Item(command::kMembersOwing, "&Owe money"),
    Item(command::kMembersActive, "A&ctive"),
    Item(command::kMembersNotCategory1, "Not ca&tegory 1"),
    Item(command::kTransactionData, "Transaction data"),
    Separator(),
    Submenu("&Print", 2004, kMembersPrint),
};

constexpr MenuEntry kReservations[] = {
    Item(command::kListReservations, "&List"),
    Item(command::kPrintReservations, "&Print"),
    Item(command::kAmendReservation, "A&mend"),
    Item(command::kDeleteReservation, "&Delete"),
};

constexpr MenuEntry kStock[] = {
    Item(command::kStockSale, "&Sale"),
    Separator(),
    Item(command::kNewStockLine, "&New line"),
    Item(command::kAmendStockLine, "&Amend"),
    Item(command::kStockList, "&List"),
    Item(command::kPrintStock, "&Print"),
    Item(command::kDeleteStockLine, "&Delete"),
};

// Several of these commands are also in kPasswordGreyed: Status, Takings, Purge takings and Purge
// log files. Menu rows carry no mark of that, so an item that is to be greyed under password
// control has to be added to that table as well.
constexpr MenuEntry kReports[] = {
    Item(command::kStatus, "&Status                         F12"),
    Separator(),
    Item(command::kRentalsByCategory, "&Rentals by category"),
    Item(command::kRentalsByBand, "Rentals by charge &band"),
    Separator(),
    Item(command::kTakings, "&Takings"),
    Item(command::kAveragesGraph, "Display averages"),
    Item(command::kTopFilms, "&Films by category"),
    Item(command::kExportTakings, "E&xport takings (CSV)"),
    Item(command::kExportMembersCsv, "Export &members (CSV)"),
    Item(command::kExportFilmsCsv, "Exp&ort films (CSV)"),
    Separator(),
    Item(command::kPrintTodaysLog, "&Print log for today"),
    Item(command::kPrintLogFromDay, "Pr&int log from a specific day"),
    Item(command::kPrintLogFile, "Pri&nt the log file"),
    Item(command::kPrintOldLog, "Print o&ld log file"),
    Separator(),
    Item(command::kPurgeTakings, "Purge takings"),
    Item(command::kPurgeLogs, "P&urge log files"),
};

// Actions and on/off settings are mixed in this menu. The settings that show a check mark are
// Return all, Multiply by days, Age check at rental, Undo of returns and Automatic backup, and
// they are known as such only by being listed in kCheckMarked.
constexpr MenuEntry kOptions[] = {
    Item(command::kBackup, "&Backup"),
    Separator(),
    Item(command::kChargeBands, "&Charge bands"),
    Item(command::kReturnAll, "&Return all"),
    Item(command::kMultiplyByDays, "&Multiply by days"),
    Item(command::kDefaultRentalPeriod, "&Default rental period"),
    Separator(),
    Item(command::kMailmerge, "Mailmerge"),
    Item(command::kOverdueLetter1, "&Overdue letter 1\b^C"),
    Item(command::kOverdueLetter2, "O&verdue letter 2"),
    Separator(),
    Item(command::kTwoFilmOffer, "A&ny two films one price"),
    Item(command::kThreeFilmOffer, "A&ny three films one price"),
    Separator(),
    Item(command::kAgeCheck, "A&ge check at rental"),
    Item(command::kUndoReturnOption, "Undo o&f returns"),
    Item(command::kReceipts, "Rece&ipts .."),
    Item(command::kAutomaticBackup, "A&utomatic backup"),
};

constexpr MenuEntry kUtilities[] = {
    Item(command::kReturnTime, "&Return time"),
    Item(command::kTakingsAmendment, "&Takings amendment"),
    Item(command::kFileReset, "&File reset"),
    Item(command::kPresetCategories, "&Preset categories"),
    Item(command::kTillParameters, "Till parameter&s"),
    Item(command::kExport, "&Export"),
    Item(command::kImportMembersCsv, "Import &members (CSV)"),
    Item(command::kImportFilmsCsv, "Import f&ilms (CSV)"),
    Separator(),
    Item(command::kPasswords, "P&asswords\b^P"),
};

constexpr MenuEntry kHelp[] = {
    Item(command::kHelpContents, "&Contents"),
    Item(command::kUsingHelp, "&Using help"),
    Separator(),
    Item(command::kAbout, "A&bout"),
};

// The root of the tree, left to right. The title numbers skip 2002 and 2004 because the print
// submenus inside Films and Members use them. Each number needs a row in kHelpTexts, or HelpText
// gives an empty text for that title. The nine mnemonics F, I, M, E, O, R, T, U and H all differ.
constexpr MenuEntry kMenuBar[] = {
    Submenu("&File", 2000, kFile),
    Submenu("F&ilms", 2001, kFilms),
    Submenu("&Members", 2003, kMembers),
    Submenu("R&eservations", 2005, kReservations),
    Submenu("St&ock", 2006, kStock),
    Submenu("&Reports", 2007, kReports),
    Submenu("Op&tions", 2008, kOptions),
    Submenu("&Utilities", 2009, kUtilities),
    Submenu("&Help", 2010, kHelp),
};

// One help text under its number. Numbers have gaps, for instance 1079 and 1081 to 1084, so a
// number cannot serve as an index and HelpText has to search. Rows 2000 to 2010 belong to the menu
// titles.
struct HelpRow {
  int number;
  std::string_view text;
};

// Sorted by number.
constexpr HelpRow kHelpTexts[] = {
    {1000, "Exit"},
    {1002, "Exit and print the program status"},
    {1003, "Exit and print the day's operations log"},
    {1004, "Exit and print both program status and day's log"},
    {1005, "Backup data files to another directory"},
    {1006, "List daily takings for upto a year"},
    {1007, "Update the preset film categories"},
    {1008, "Add a new stock line"},
    {1009, "Display a member record"},
    {1010, "Search the member database by name"},
    {1011, "List members numerically"},
    {1012, "List members alphabetically"},
    {1013, "List members with a non zero credit entry"},
    {1014, "List members not in category 1"},
    {1015, "List members with films on hire"},
    {1016, "Print members numerically from a number"},
    {1017, "Print members alphabetically"},
    {1018, "Print members with films on hire"},
    {1019, "Print members with a non zero credit entry"},
    {1020, "Print members not in category 1"},
    {1021, "Print members that have not rented since a set year"},
    {1022, "List stock lines"},
    {1023, "Delete a member record"},
    {1024, "Delete members that have not rented period"},
    {1025, "Stop a lostcard / issue a new number"},
    {1026, "Amend the credit entry on a member record"},
    {1027, "Display a film record"},
    {1028, "Search the film database by title"},
    {1029, "List films numerically"},
    {1030, "List films alphabetically"},
    {1031, "List films of a category"},
    {1032, "List films of a format"},
    {1033, "List films with an actor"},
    {1034, "List films of a director"},
    {1035, "List overdue films"},
    {1036, "List films rented today"},
    {1037, "List films on hire"},
    {1038, "Display rental totals by film category"},
    {1039, "List films rented on a set day"},
    {1040, "Print films numerically from a number"},
    {1041, "Print films alphabetically"},
    {1042, "Print films on hire"},
    {1043, "Print films of a category"},
    {1044, "Print films not rented since a set year"},
    {1045, "Print overdue films"},
    {1046, "Print films rented today"},
    {1047, "Print films rented on a set day"},
    {1048, "Print the operations log from a set day"},
    {1049, "Set the special offer any two films for set price"},
    {1050, "Amend film record"},
    {1051, "Delete a film"},
    {1052, "Print the whole operations log"},
    {1053, "Amend the film charge bands"},
    {1054, "Export the film and member files in ASCII format"},
    {1055, "Amend a stock line"},
    {1056, "Set special offer of all films one price"},
    {1057, "Set the film return deadline"},
    {1058, "Amend a takings figure"},
    {1059, "Rebuild data files and reset all settings to default"},
    {1060, "Print the operations log for today"},
    {1061, "Display version"},
    {1062, "Display the program status"},
    {1063, "Password control"},
    {1064, "Select and set up a printer"},
    {1065, "Display transaction detail"},
    {1066, "Display rentals by category"},
    {1067, "Display rentals by charge band"},
    {1068, "Print a standard reminder"},
    {1069, "Print the old operations log"},
    {1070, "Purge log files"},
    {1071, "Set the default rental period"},
    {1072, "Set till parameters"},
    {1073, "Print stock list"},
    {1074, "Delete a stock line"},
    {1075, "Print final reminder"},
    {1076, "Update member image"},
    {1077, "Print overdue by member"},
    {1078, "Delete and sell film"},
    {1080, "Display daily takings averages"},
    {1085, "Add a reservation"},
    {1086, "List the reservations for a day"},
    {1087, "Amend a reservation"},
    {1088, "Delete a reservation"},
    {1089, "List most recent rentals"},
    {1090, "Toggle name and address searches on new member"},
    {1091, "Print the reservations for a day"},
    {1092, "Toggle rental charge is multiplied by the number of days"},
    {1093, "Toggle all films on hire are marked for return"},
    {1094, "Purge takings history"},
    {1096, "Display the table of contents for the help system"},
    {1097, "Sell item(s) from stock"},
    {1098, "Display information about the help system"},
    {2000, "New member search and exit options"},
    {2001, "Film amend, delete and list routines"},
    {2002, "Film print options"},
    {2003, "Member delete, prune, lostcard, credit and list routines"},
    {2004, "Member print options"},
    {2005, "Reservation add, list delete and print"},
    {2006, "Stock add, list , delete and print"},
    {2007, "Reports (rentals by category, takings, operations log"},
    {2008, "Options"},
    {2009, "Utilities"},
    {2010, "Help"},
    {3001, "Ask before renting a 12, 15 or 18 film to a younger member"},
    {3002, "Put the last return of the day back as it was before"},
    {3003, "Print a receipt after each rental and paid return: never, ask or always"},
    {3004, "Back the data files up by themselves at exit when the last backup is over a day old"},
    {3005, "Write the takings history as a CSV file for a spreadsheet"},
    {3006, "Keep each return so that the last one of the day can be undone"},
    {3101, "Add members from a CSV file, such as a spreadsheet or another program writes"},
    {3102, "Add films from a CSV file, such as a spreadsheet or another program writes"},
    {3103, "Write the members as a CSV file, the columns the import reads"},
    {3104, "Write the films as a CSV file, the columns the import reads"},
};
// HelpText does a binary search, which would miss rows that exist if the table were out of order,
// so a misplaced row stops the build. Equal neighbours pass this check; of two rows with one
// number, HelpText would return the first.
static_assert(std::is_sorted(std::begin(kHelpTexts), std::end(kHelpTexts),
                             [](const HelpRow& a, const HelpRow& b) { return a.number < b.number; }));

// Says only which items carry a check mark, not whether the mark is on. New searches is in the
// File menu and the rest are in Options. The order has no meaning, since HasCheckMark scans the
// whole list.
constexpr int kCheckMarked[] = {command::kNewSearches, command::kMultiplyByDays, command::kReturnAll,
                                 command::kAgeCheck, command::kAutomaticBackup, command::kUndoReturnOption};

// The single source for both PasswordGreyedCommands and IsGreyedWithPassword, so the list and the
// yes-or-no answer cannot disagree. Adding a command here changes both at once.
constexpr int kPasswordGreyed[] = {command::kDeleteMember, command::kPruneMembers, command::kAmendCredit, command::kDeleteFilm, command::kAmendStockLine, command::kTakingsAmendment, command::kFileReset, command::kStatus, command::kTakings, command::kPurgeLogs, command::kPurgeTakings};

// The position in this list is the button's position and also the index of its tip in kToolTips.
// The first five commands are in none of the menus above; the last four are also items of Films
// and Members.
constexpr int kToolbar[] = {command::kNewFilm, command::kMembersOverdue, command::kPrintOverdueMembers, command::kMemberPicture, command::kAllFilmsOffer, command::kShowFilm, command::kFindFilm, command::kShowMember, command::kFindMember};

// One list, in the order of kToolbar.
constexpr std::string_view kToolTips[] = {
    "New film",
    "List overdue items",
    "Print overdue items",
    "Add / update image from the clipboard to member",
    "Set special offers",
    "Display film record",
    "Search for film by title",
    "Display member record",
    "Search for member by name",
};
// Catches a button added without a tip, or a tip without a button, which would let ToolTipText
// read past the end of the tips. It compares lengths only, so when two buttons are swapped their
// tips must be swapped by hand.
static_assert(std::size(kToolTips) == std::size(kToolbar));

// N is deduced from the array, so lists of different lengths can be passed without a separate
// count. The argument must be a real array, because a pointer or a span would not match.
template <std::size_t N>
bool Contains(const int (&list)[N], int value) {
  // A linear scan, so unlike kHelpTexts these lists need no sorting. A value that is not in the
  // list simply gives false.
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

}  // namespace

std::span<const MenuEntry> MenuBar() { return kMenuBar; }

// Finds the help for a menu title or a command number. An unknown number gives an empty view and
// no error, so a caller can pass any number and test the result with empty().
std::string_view HelpText(int number) {
  const auto row = std::lower_bound(std::begin(kHelpTexts), std::end(kHelpTexts), number,
                                    [](const HelpRow& r, int n) { return r.number < n; });
  // The search stops at the first row whose number is not below the one asked for, which need not
  // be a match. For 1079 it stops at the row for 1080, the numbers differ, and the result is
  // empty. For 3105 it reaches the end, which has to be tested first because there is no row to
  // read there.
  return row != std::end(kHelpTexts) && row->number == number ? row->text : std::string_view{};
}

bool HasCheckMark(int command) { return Contains(kCheckMarked, command); }

std::span<const int> PasswordGreyedCommands() { return kPasswordGreyed; }
bool IsGreyedWithPassword(int command) { return Contains(kPasswordGreyed, command); }

std::span<const int> ToolbarCommands() { return kToolbar; }

// Answers by command number, not by button position. A command without a button gets the fixed
// text "Invalid Button Index", not an empty view as from HelpText, so testing for empty does not
// reveal a miss here.
std::string_view ToolTipText(int command) {
  const auto at = std::find(std::begin(kToolbar), std::end(kToolbar), command);
  // The distance from the start of kToolbar is the index into kToolTips. kFindFilm stands at index
  // 6, so its tip is "Search for film by title". The end test comes first, because a miss would
  // give index 9, one past the last tip.
  return at == std::end(kToolbar) ? "Invalid Button Index" : kToolTips[at - std::begin(kToolbar)];
}

}  // namespace ct
