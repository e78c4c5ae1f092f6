// The registry: one row a command. A new command is written in its subsystem
// as a function on the shop and the Ui, given a number in
// shop/CommandNumbers.h, and entered here once, at its place in its menu.

#include "shell/CommandRegistry.h"

#include <algorithm>
#include <vector>

#include "data/Backup.h"
#include "data/Export.h"
#include "data/LogPrint.h"
#include "films/AmendFilm.h"
#include "films/FilmDeletion.h"
#include "films/FilmLookup.h"
#include "films/NewFilm.h"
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
#include "members/AmendMember.h"
#include "members/CreditAmendment.h"
#include "members/LostCard.h"
#include "members/MemberDeletion.h"
#include "members/MemberLookup.h"
#include "members/NewMember.h"
#include "members/PruneMembers.h"
#include "members/StoreMemberPicture.h"
#include "rental/AgeCheck.h"
#include "rental/ChargeBands.h"
#include "rental/OfferPrices.h"
#include "rental/Receipt.h"
#include "rental/RentalPeriod.h"
#include "rental/ReturnDeadline.h"
#include "reservations/ReservationChanges.h"
#include "returns/ReturnUndo.h"
#include "films/FilmCsv.h"
#include "films/FilmLabels.h"
#include "members/MemberCsv.h"
#include "members/MemberCard.h"
#include "shop/AgeCheckSetting.h"
#include "shop/CarefulEntry.h"
#include "returns/Returns.h"
#include "shell/FileReset.h"
#include "shell/Passwords.h"
#include "shell/ShellCommands.h"
#include "shop/CommandNumbers.h"
#include "shop/Shop.h"
#include "shop/ShopNameDialog.h"
#include "stock/StockLines.h"
#include "stock/StockSale.h"
#include "takings/AveragesGraph.h"
#include "takings/RentalCounts.h"
#include "takings/Status.h"
#include "takings/TakingsExport.h"
#include "takings/TakingsList.h"
#include "takings/Till.h"
#include "takings/TopFilms.h"

namespace ct {
namespace {

// The check marks.
bool NewSearchesOn(const Shop& shop) { return shop.config.newSearches != 0; }
// Any value but 0 counts as on. Like the other check marks it is entered in the table as a
// function, not as a value, so the mark can follow the setting while the program runs. It has to
// keep the shape that column takes: a shop that it may not change in, and a bool out.
bool ReturnAllOn(const Shop& shop) { return shop.config.returnAll != 0; }
// The setting is stored the other way round from the menu text: 0 in `noDayMultiply` means that
// charges are multiplied, so the mark is shown, and any other value means that they are not and
// takes the mark away. Keep the comparison with 0 when copying one of its neighbours, which test
// for the opposite.
bool MultipliedByDays(const Shop& shop) { return shop.config.noDayMultiply == 0; }
// Serves two rows of the table. On the option "Undo of returns" it is the check mark, and on "Undo
// last return" in the Members menu it decides whether the command is offered, so the two cannot
// disagree. The second argument makes the option off until someone turns it on. The key comes from
// ReturnUndo.h, so that the name is written in one place.
bool ReturnUndoOn(const Shop& shop) { return shop.settings.GetBool(kUndoReturnSetting, false); }
// Unlike the undo of returns, this one counts as on when the settings hold nothing for it, so a
// shop that has never touched the option sees it ticked. Anything else that reads the same key
// needs the same default, or the mark and the behaviour would part until the option is first
// switched.
bool AutomaticBackupOn(const Shop& shop) { return shop.settings.GetBool(kAutomaticBackupKey, true); }

// The menus that the command rows name in their `menu` column. The last value of a row, where
// given, is the menu it hangs under: both "&Print" rows are submenus, one of Films and one of
// Members, and only that value and their own Menu name tell them apart, since the captions are the
// same. The rows without it are top-level menus. Each has a number of its own from 2000 to 2010,
// and a new menu needs one not used here, together with a new Menu value for its commands to refer
// to.
constexpr MenuRow kMenus[] = {
    {Menu::File, "&File", 2000, "New member search and exit options"},
    {Menu::Films, "F&ilms", 2001, "Film amend, delete and list routines"},
    {Menu::FilmsPrint, "&Print", 2002, "Film print options", Menu::Films},
    {Menu::Members, "&Members", 2003, "Member delete, prune, lostcard, credit and list routines"},
    {Menu::MembersPrint, "&Print", 2004, "Member print options", Menu::Members},
    {Menu::Reservations, "R&eservations", 2005, "Reservation add, list delete and print"},
    {Menu::Stock, "St&ock", 2006, "Stock add, list , delete and print"},
    {Menu::Reports, "&Reports", 2007, "Reports (rentals by category, takings, operations log"},
    {Menu::Options, "Op&tions", 2008, "Options"},
    {Menu::Utilities, "&Utilities", 2009, "Utilities"},
    {Menu::Help, "&Help", 2010, "Help"},
};

// Columns left out of a row keep the defaults of CommandRow, so a row without `menu` is reached
// only by its toolbar button, key or number. The columns must be written in the order the struct
// declares them, or the row does not compile. A shortcut in the text is only a label: "&By
// number\bF5" also needs its `key`, and "&Takings" answers to F11 without showing it. When one is
// changed, change the other by hand. Toolbar places 0 to 8 are each taken once, and no key or hot
// key is given twice; a new row has to keep that so.
constexpr CommandRow kCommands[] = {
    // File
    {.number = command::kPrintSetup, .run = PrintSetup, .menu = Menu::File, .text = "Print setup",
     .help = "Select and set up a printer"},
    {.number = command::kNewSearches, .run = ToggleNewSearches, .menu = Menu::File, .text = "New searches",
     .help = "Toggle name and address searches on new member", .ticked = NewSearchesOn},
    {.number = command::kExitPrintStatus, .run = ExitPrintStatus, .menu = Menu::File, .separatorBefore = true,
     .text = "Exit - print status", .help = "Exit and print the program status"},
    {.number = command::kExitPrintLog, .run = ExitPrintLog, .menu = Menu::File, .text = "Exit - print log",
     .help = "Exit and print the day's operations log"},
    {.number = command::kExitPrintStatusAndLog, .run = ExitPrintStatusAndLog, .menu = Menu::File,
     .text = "Exit - print status + log", .help = "Exit and print both program status and day's log"},
    {.number = command::kExit, .run = Exit, .menu = Menu::File, .separatorBefore = true,
     .text = "E&xit                      Alt+X", .help = "Exit"},
    // Films
    {.number = command::kAmendFilm, .run = AmendFilm, .menu = Menu::Films, .text = "&Amend",
     .help = "Amend film record", .hotKey = 'A'},
    {.number = command::kDeleteFilm, .run = DeleteFilm, .menu = Menu::Films, .text = "&Delete", .help = "Delete a film",
     .guardedByPassword = true},
    {.number = command::kSellFilm, .run = SellFilm, .menu = Menu::Films, .text = "&Sell",
     .help = "Delete and sell film"},
    {.number = command::kPrintFilmLabels, .run = PrintFilmLabels, .menu = Menu::Films, .text = "Print lab&els ..",
     .help = "Print barcode labels for a range of films or the films added today"},
    {.number = command::kShowFilm, .run = ShowFilmByNumber, .menu = Menu::Films, .separatorBefore = true,
     .text = "&By number\bF5", .help = "Display a film record", .key = Key{KeyName::F5},
     .toolbar = {5, "Display film record"}},
    {.number = command::kFindFilm, .run = FindFilmByTitle, .menu = Menu::Films, .text = "By &title\bF2",
     .help = "Search the film database by title", .key = Key{KeyName::F2}, .toolbar = {6, "Search for film by title"}},
    {.number = command::kFilmsFromNumber, .run = ShowList<film_lists::kFromNumber>, .menu = Menu::Films,
     .separatorBefore = true, .text = "&From number\b^F", .help = "List films numerically", .hotKey = 'F'},
    {.number = command::kFilmsAlphabetically, .run = ShowAlphabeticalList<FilmRecord>, .menu = Menu::Films,
     .text = "A&lphabetically", .help = "List films alphabetically"},
    {.number = command::kFilmsByCategory, .run = ShowList<film_lists::kByCategory>, .menu = Menu::Films,
     .text = "By &Category", .help = "List films of a category"},
    {.number = command::kFilmsByFormat, .run = ShowList<film_lists::kByFormat>, .menu = Menu::Films,
     .text = "By For&mat", .help = "List films of a format"},
    {.number = command::kFilmsByActor, .run = ShowList<film_lists::kByActor>, .menu = Menu::Films, .text = "B&y Actor",
     .help = "List films with an actor"},
    {.number = command::kFilmsByDirector, .run = ShowList<film_lists::kByDirector>, .menu = Menu::Films,
     .text = "By D&irector", .help = "List films of a director"},
    {.number = command::kFilmsOverdue, .run = ShowList<film_lists::kOverdue>, .menu = Menu::Films, .text = "&Overdue",
     .help = "List overdue films"},
    {.number = command::kFilmsRentedToday, .run = ShowList<film_lists::kRentedToday>, .menu = Menu::Films,
     .text = "&Rented today", .help = "List films rented today"},
    {.number = command::kFilmsActive, .run = ShowList<film_lists::kActive>, .menu = Menu::Films, .text = "Acti&ve",
     .help = "List films on hire"},
    {.number = command::kFilmsRentedOnDay, .run = ShowList<film_lists::kRentedOnDay>, .menu = Menu::Films,
     .text = "Re&nted on a set day", .help = "List films rented on a set day"},
    {.number = command::kRecentRentals, .run = ShowRecentRentals, .menu = Menu::Films, .text = "&Just rented",
     .help = "List most recent rentals"},
    // Films > Print
    {.number = command::kPrintFilmsFromNumber, .run = PrintList<film_lists::kPrintFromNumber>, .menu = Menu::FilmsPrint,
     .text = "&From number ..", .help = "Print films numerically from a number"},
    {.number = command::kPrintFilmsAlphabetically, .run = PrintAlphabeticalList<FilmRecord>, .menu = Menu::FilmsPrint,
     .text = "&Alphabetically", .help = "Print films alphabetically"},
    {.number = command::kPrintFilmsActive, .run = PrintList<film_lists::kPrintActive>, .menu = Menu::FilmsPrint,
     .text = "Ac&tive", .help = "Print films on hire"},
    {.number = command::kPrintFilmsByCategory, .run = PrintList<film_lists::kPrintByCategory>, .menu = Menu::FilmsPrint,
     .text = "&Category", .help = "Print films of a category"},
    {.number = command::kPrintFilmsNotRentedSince, .run = PrintList<film_lists::kPrintNotRentedSince>,
     .menu = Menu::FilmsPrint, .text = "Not &rented since ..", .help = "Print films not rented since a set year"},
    {.number = command::kPrintFilmsOverdue, .run = PrintList<film_lists::kPrintOverdue>, .menu = Menu::FilmsPrint,
     .text = "&Overdue", .help = "Print overdue films"},
    {.number = command::kPrintFilmsRentedToday, .run = PrintList<film_lists::kPrintRentedToday>,
     .menu = Menu::FilmsPrint, .text = "R&ented today", .help = "Print films rented today"},
    {.number = command::kPrintFilmsRentedOnDay, .run = PrintList<film_lists::kPrintRentedOnDay>,
     .menu = Menu::FilmsPrint, .text = "Rented on a &set day", .help = "Print films rented on a set day"},
    // Members. The member lists keep their menu order: "Active" is list 1015 and
    // "Not category 1" list 1014.
    {.number = command::kDeleteMember, .run = DeleteMember, .menu = Menu::Members, .text = "&Delete",
     .help = "Delete a member record", .guardedByPassword = true},
    {.number = command::kPruneMembers, .run = PruneMembers, .menu = Menu::Members, .text = "P&rune",
     .help = "Delete members that have not rented period", .guardedByPassword = true},
    {.number = command::kLostCard, .run = LostCard, .menu = Menu::Members, .text = "&Lostcard",
     .help = "Stop a lostcard / issue a new number"},
    {.number = command::kAmendCredit, .run = AmendCredit, .menu = Menu::Members, .text = "&Amend credit",
     .help = "Amend the credit entry on a member record", .guardedByPassword = true},
    {.number = command::kUndoLastReturn, .run = UndoLastReturn, .menu = Menu::Members, .text = "&Undo last return",
     .help = "Put the last return of the day back as it was before", .offered = ReturnUndoOn},
    {.number = command::kPrintMemberCard, .run = PrintMemberCard, .menu = Menu::Members, .text = "Print &member card",
     .help = "Print a member's card with the number as a barcode"},
    {.number = command::kShowMember, .run = ShowMemberByNumber, .menu = Menu::Members, .separatorBefore = true,
     .text = "&Number\bF3", .help = "Display a member record", .key = Key{KeyName::F3},
     .toolbar = {7, "Display member record"}},
    {.number = command::kFindMember, .run = FindMemberByName, .menu = Menu::Members, .text = "B&y name\bF4",
     .help = "Search the member database by name", .key = Key{KeyName::F4},
     .toolbar = {8, "Search for member by name"}},
    {.number = command::kMembersFromNumber, .run = ShowList<member_lists::kFromNumber>, .menu = Menu::Members,
     .separatorBefore = true, .text = "&From number\b^M", .help = "List members numerically", .hotKey = 'M'},
    {.number = command::kMembersAlphabetically, .run = ShowAlphabeticalList<MemberRecord>, .menu = Menu::Members,
     .text = "Alp&habetically", .help = "List members alphabetically"},
    {.number = command::kMembersOwing, .run = ShowList<member_lists::kOwing>, .menu = Menu::Members,
     .text = "&Owe money", .help = "List members with a non zero credit entry"},
    {.number = command::kMembersActive, .run = ShowList<member_lists::kActive>, .menu = Menu::Members,
     .text = "A&ctive", .help = "List members with films on hire"},
    {.number = command::kMembersNotCategory1, .run = ShowList<member_lists::kNotCategory1>, .menu = Menu::Members,
     .text = "Not ca&tegory 1", .help = "List members not in category 1"},
    {.number = command::kTransactionData, .run = TransactionData, .menu = Menu::Members, .text = "Transaction data",
     .help = "Display transaction detail"},
    // Members > Print
    {.number = command::kPrintMembersFromNumber, .run = PrintList<member_lists::kPrintFromNumber>,
     .menu = Menu::MembersPrint, .text = "F&rom number ..", .help = "Print members numerically from a number"},
    {.number = command::kPrintMembersAlphabetically, .run = PrintAlphabeticalList<MemberRecord>,
     .menu = Menu::MembersPrint, .text = "&Alphabetically", .help = "Print members alphabetically"},
    {.number = command::kPrintMembersActive, .run = PrintList<member_lists::kPrintActive>, .menu = Menu::MembersPrint,
     .text = "A&ctive", .help = "Print members with films on hire"},
    {.number = command::kPrintMembersOwing, .run = PrintList<member_lists::kPrintOwing>, .menu = Menu::MembersPrint,
     .text = "&Owe money", .help = "Print members with a non zero credit entry"},
    {.number = command::kPrintMembersNotCategory1, .run = PrintList<member_lists::kPrintNotCategory1>,
     .menu = Menu::MembersPrint, .text = "&Not category 1", .help = "Print members not in category 1"},
    {.number = command::kPrintMembersNotRentedSince, .run = PrintList<member_lists::kPrintNotRentedSince>,
     .menu = Menu::MembersPrint, .text = "No&t rented since ..",
     .help = "Print members that have not rented since a set year"},
    // Reservations
    {.number = command::kListReservations, .run = ListReservations, .menu = Menu::Reservations, .text = "&List",
     .help = "List the reservations for a day"},
    {.number = command::kPrintReservations, .run = PrintReservations, .menu = Menu::Reservations, .text = "&Print",
     .help = "Print the reservations for a day"},
    {.number = command::kAmendReservation, .run = AmendReservation, .menu = Menu::Reservations, .text = "A&mend",
     .help = "Amend a reservation"},
    {.number = command::kDeleteReservation, .run = DeleteReservation, .menu = Menu::Reservations, .text = "&Delete",
     .help = "Delete a reservation"},
    // Stock
    {.number = command::kStockSale, .run = SellStock, .menu = Menu::Stock, .text = "&Sale",
     .help = "Sell item(s) from stock"},
    {.number = command::kNewStockLine, .run = NewStockLine, .menu = Menu::Stock, .separatorBefore = true,
     .text = "&New line", .help = "Add a new stock line"},
    {.number = command::kAmendStockLine, .run = AmendStockLine, .menu = Menu::Stock, .text = "&Amend",
     .help = "Amend a stock line", .guardedByPassword = true},
    {.number = command::kStockList, .run = ShowStockList, .menu = Menu::Stock, .text = "&List",
     .help = "List stock lines"},
    {.number = command::kPrintStock, .run = PrintStockList, .menu = Menu::Stock, .text = "&Print",
     .help = "Print stock list"},
    {.number = command::kDeleteStockLine, .run = DeleteStockLine, .menu = Menu::Stock, .text = "&Delete",
     .help = "Delete a stock line"},
    // Reports
    {.number = command::kStatus, .run = ShowStatus, .menu = Menu::Reports,
     .text = "&Status                         F12", .help = "Display the program status", .key = Key{KeyName::F12},
     .guardedByPassword = true},
    {.number = command::kRentalsByCategory, .run = RentalsByCategory, .menu = Menu::Reports, .separatorBefore = true,
     .text = "&Rentals by category", .help = "Display rentals by category"},
    {.number = command::kRentalsByBand, .run = RentalsByBand, .menu = Menu::Reports, .text = "Rentals by charge &band",
     .help = "Display rentals by charge band"},
    {.number = command::kTakings, .run = TakingsList, .menu = Menu::Reports, .separatorBefore = true,
     .text = "&Takings", .help = "List daily takings for upto a year", .key = Key{KeyName::F11},
     .guardedByPassword = true},
    {.number = command::kAveragesGraph, .run = ShowAveragesGraph, .menu = Menu::Reports, .text = "Display averages",
     .help = "Display daily takings averages"},
    {.number = command::kTopFilms, .run = TopFilmsByCategory, .menu = Menu::Reports, .text = "&Films by category",
     .help = "Display rental totals by film category"},
    {.number = command::kExportTakings, .run = ExportTakings, .menu = Menu::Reports, .text = "E&xport takings (CSV)",
     .help = "Write the takings history as a CSV file for a spreadsheet"},
    {.number = command::kExportMembersCsv, .run = ExportMembersCsv, .menu = Menu::Reports,
     .text = "Export &members (CSV)", .help = "Write the members as a CSV file, the columns the import reads"},
    {.number = command::kExportFilmsCsv, .run = ExportFilmsCsv, .menu = Menu::Reports, .text = "Exp&ort films (CSV)",
     .help = "Write the films as a CSV file, the columns the import reads"},
    {.number = command::kPrintTodaysLog, .run = PrintTodaysLog, .menu = Menu::Reports, .separatorBefore = true,
     .text = "&Print log for today", .help = "Print the operations log for today"},
    {.number = command::kPrintLogFromDay, .run = PrintLogFromDay, .menu = Menu::Reports,
     .text = "Pr&int log from a specific day", .help = "Print the operations log from a set day"},
    {.number = command::kPrintLogFile, .run = PrintLogFile, .menu = Menu::Reports, .text = "Pri&nt the log file",
     .help = "Print the whole operations log"},
    {.number = command::kPrintOldLog, .run = PrintOldLog, .menu = Menu::Reports, .text = "Print o&ld log file",
     .help = "Print the old operations log"},
    {.number = command::kPurgeTakings, .run = PurgeTakings, .menu = Menu::Reports, .separatorBefore = true,
     .text = "Purge takings", .help = "Purge takings history", .guardedByPassword = true},
    {.number = command::kPurgeLogs, .run = PurgeLogFiles, .menu = Menu::Reports, .text = "P&urge log files",
     .help = "Purge log files", .guardedByPassword = true},
    // Options
    {.number = command::kBackup, .run = Backup, .menu = Menu::Options, .text = "&Backup",
     .help = "Backup data files to another directory"},
    {.number = command::kChargeBands, .run = EditChargeBands, .menu = Menu::Options, .separatorBefore = true,
     .text = "&Charge bands", .help = "Amend the film charge bands"},
    {.number = command::kReturnAll, .run = ToggleReturnAll, .menu = Menu::Options, .text = "&Return all",
     .help = "Toggle all films on hire are marked for return", .ticked = ReturnAllOn},
    {.number = command::kMultiplyByDays, .run = ToggleMultiplyByDays, .menu = Menu::Options,
     .text = "&Multiply by days", .help = "Toggle rental charge is multiplied by the number of days",
     .ticked = MultipliedByDays},
    {.number = command::kDefaultRentalPeriod, .run = SetDefaultRentalPeriod, .menu = Menu::Options,
     .text = "&Default rental period", .help = "Set the default rental period"},
    {.number = command::kMailmerge, .run = Mailmerge, .menu = Menu::Options, .separatorBefore = true,
     .text = "Mailmerge"},
    {.number = command::kOverdueLetter1, .run = PrintLetter<OverdueLetter::Reminder>, .menu = Menu::Options,
     .text = "&Overdue letter 1\b^C", .help = "Print a standard reminder", .hotKey = 'C'},
    {.number = command::kOverdueLetter2, .run = PrintLetter<OverdueLetter::FinalNotice>, .menu = Menu::Options,
     .text = "O&verdue letter 2", .help = "Print final reminder"},
    {.number = command::kTwoFilmOffer, .run = SetTwoFilmOffer, .menu = Menu::Options, .separatorBefore = true,
     .text = "A&ny two films one price", .help = "Set the special offer any two films for set price"},
    {.number = command::kThreeFilmOffer, .run = SetThreeFilmOffer, .menu = Menu::Options,
     .text = "Any &three films one price"},
    {.number = command::kAgeCheck, .run = ToggleAgeCheck, .menu = Menu::Options, .separatorBefore = true,
     .text = "A&ge check at rental", .help = "Ask before renting a 12, 15 or 18 film to a younger member",
     .ticked = AgeCheckOn},
    {.number = command::kUndoReturnOption, .run = ToggleReturnUndo, .menu = Menu::Options, .text = "Undo o&f returns",
     .help = "Keep each return so that the last one of the day can be undone", .ticked = ReturnUndoOn},
    {.number = command::kReceipts, .run = ChooseReceipts, .menu = Menu::Options, .text = "Rece&ipts ..",
     .help = "Print a receipt after each rental and paid return: never, ask or always"},
    {.number = command::kShopNameAndAddress, .run = EditShopName, .menu = Menu::Options,
     .text = "&Shop name and address ...", .help = "The shop's name and address on receipts and member cards"},
    {.number = command::kAutomaticBackup, .run = ToggleAutomaticBackup, .menu = Menu::Options,
     .text = "A&utomatic backup",
     .help = "Back the data files up by themselves at exit when the last backup is over a day old",
     .ticked = AutomaticBackupOn},
    {.number = command::kCarefulEntry, .run = ToggleCarefulEntry, .menu = Menu::Options, .text = "Car&eful entry",
     .help = "Refuse amounts and numbers that are not numbers, and ask before money or typing is lost",
     .ticked = CarefulEntry},
    // Utilities
    {.number = command::kReturnTime, .run = SetReturnDeadline, .menu = Menu::Utilities, .text = "&Return time",
     .help = "Set the film return deadline"},
    {.number = command::kTakingsAmendment, .run = AdjustTakings, .menu = Menu::Utilities, .text = "&Takings amendment",
     .help = "Amend a takings figure", .guardedByPassword = true},
    {.number = command::kFileReset, .run = FileReset, .menu = Menu::Utilities, .text = "&File reset",
     .help = "Rebuild data files and reset all settings to default", .guardedByPassword = true},
    {.number = command::kPresetCategories, .run = EditCategoryCodes, .menu = Menu::Utilities,
     .text = "&Preset categories", .help = "Update the preset film categories"},
    {.number = command::kTillParameters, .run = SetTillParameters, .menu = Menu::Utilities, .text = "Till parameter&s",
     .help = "Set till parameters"},
    {.number = command::kExport, .run = Export, .menu = Menu::Utilities, .text = "&Export",
     .help = "Export the film and member files in ASCII format"},
    {.number = command::kImportMembersCsv, .run = ImportMembersCsv, .menu = Menu::Utilities,
     .text = "Import &members (CSV)",
     .help = "Add members from a CSV file, such as a spreadsheet or another program writes"},
    {.number = command::kImportFilmsCsv, .run = ImportFilmsCsv, .menu = Menu::Utilities, .text = "Import f&ilms (CSV)",
     .help = "Add films from a CSV file, such as a spreadsheet or another program writes"},
    {.number = command::kPasswords, .run = PasswordControl, .menu = Menu::Utilities, .separatorBefore = true,
     .text = "P&asswords\b^P", .help = "Password control", .hotKey = 'P'},
    // Help
    {.number = command::kHelpContents, .run = HelpContents, .menu = Menu::Help, .text = "&Contents",
     .help = "Display the table of contents for the help system", .key = Key{KeyName::F1}},
    {.number = command::kUsingHelp, .run = UsingHelp, .menu = Menu::Help, .text = "&Using help",
     .help = "Display information about the help system"},
    {.number = command::kAbout, .run = About, .menu = Menu::Help, .separatorBefore = true, .text = "A&bout",
     .help = "Display version"},
    // On no menu: the toolbar, the large buttons and the keys.
    {.number = command::kNewFilm, .run = NewFilm, .toolbar = {0, "New film"}},
    {.number = command::kMembersOverdue, .run = ShowList<member_lists::kOverdue>, .hotKey = 'O',
     .toolbar = {1, "List overdue items"}},
    {.number = command::kPrintOverdueMembers, .run = PrintOverdueMembers, .help = "Print overdue by member",
     .toolbar = {2, "Print overdue items"}},
    {.number = command::kMemberPicture, .run = StoreMemberPicture, .help = "Update member image",
     .toolbar = {3, "Add / update image from the clipboard to member"}},
    {.number = command::kAllFilmsOffer, .run = SetAllFilmsOffer, .help = "Set special offer of all films one price",
     .toolbar = {4, "Set special offers"}},
    {.number = command::kRent, .run = Rent, .key = Key{KeyName::Character, '1'}},
    {.number = command::kReturn, .run = RunReturn, .key = Key{KeyName::Character, '2'}},
    {.number = command::kNewMember, .run = NewMember, .key = Key{KeyName::Character, '3'}},
    {.number = command::kAmendMember, .run = AmendMember, .key = Key{KeyName::Character, '4'}},
    // The keys' own work, with no number of its own.
    {.run = ShowRecentReturns, .key = Key{KeyName::F6}},
    {.run = DayReturnRental, .key = Key{KeyName::F7}},
    {.run = AmendCurrentMember, .key = Key{KeyName::F9}},
    {.run = OpenTill, .key = Key{KeyName::Character, '+'}},
};

// The one order used both for sorting the rows and for searching them. The two must agree, because
// a binary search in rows sorted by another rule can miss a row that is there. It takes pointers
// because the sorted list holds pointers, and it reads nothing of a row but its number, which is
// what lets FindCommand search with a row that has only that filled in. It must stay a strict
// "less than": with "less or equal", std::sort has no defined behaviour on equal numbers.
bool ByNumber(const CommandRow* a, const CommandRow* b) { return a->number < b->number; }

// The numbered rows, sorted by number once.
const std::vector<const CommandRow*>& ByNumbers() {
  // Built on the first call and kept until the program ends; the language runs this initialiser
  // once, even if two threads arrive together. The pointers lead into kCommands, which has static
  // storage and never changes, so they stay good for as long as the list does. Nothing has to be
  // refreshed later, since a command can only be added by editing the table.
  static const std::vector<const CommandRow*> sorted = [] {
    std::vector<const CommandRow*> rows;
    // The loop takes a reference because the address of the row is kept: with a copy, each pointer
    // would lead to a loop variable that is gone after its turn. Rows with number 0 are left out.
    // These are the four at the end of the table that exist only for their keys; they share the 0,
    // so a number could not pick one of them out.
    for (const CommandRow& row : kCommands)
      if (row.number != 0) rows.push_back(&row);
    // The table stands in menu order, which is not the order of the numbers, so the search below
    // depends on this step. Numbers have to be unique across the table: std::sort does not keep
    // equal elements in their order, so with a number given twice it would be open which of the
    // two rows a lookup finds, and the other could never be found by number.
    std::sort(rows.begin(), rows.end(), ByNumber);
    return rows;
  }();
  // Handed out by reference, so a lookup copies nothing; the list is a static and outlives the
  // call.
  return sorted;
}

}  // namespace

// A view of the table itself, not a copy, good for the whole run of the program. The rows come in
// the order they are written, menu by menu, and include those that have no number and those that
// are on no menu. A caller that goes through them must therefore expect a number of 0 and a row
// without text.
std::span<const CommandRow> Commands() { return kCommands; }
// Also a view in written order, in which each submenu comes after the menu it hangs under. A
// caller that builds the menus in one pass can rely on the parent having been seen already, so a
// new submenu belongs below its parent.
std::span<const MenuRow> Menus() { return kMenus; }

// Finds the row for a command number by binary search, and gives a null pointer when no row has
// it, so the caller has to test the result before using it. The pointer leads into the static
// table: it stays good for the whole run and is not the caller's to free.
const CommandRow* FindCommand(int number) {
  // 0 stands for "no number" in the table, so it never names a command, and the rows that have it
  // can be reached only by going through Commands().
  if (number == 0) return nullptr;
  // The first lookup of the run pays for collecting and sorting the rows; later ones only search.
  const std::vector<const CommandRow*>& rows = ByNumbers();
  // The comparison takes two rows, so the number looked for is dressed as one. The remaining
  // columns keep their defaults and are not looked at; the row lives only for this call and is
  // never returned.
  const CommandRow probe{.number = number};
  // Gives the first row whose number is not below the one asked for, which need not be a match.
  // The probe is passed by address because the list holds pointers.
  const auto at = std::lower_bound(rows.begin(), rows.end(), &probe, ByNumber);
  // Both tests are needed, in this order. If the rows were numbered 10, 20 and 30, a search for 20
  // stops at 20 and returns it; one for 25 stops at 30, which the second test turns away; one for
  // 40 runs off the end, where there is no row to read, so the first test has to come before the
  // number is looked at.
  return at != rows.end() && (*at)->number == number ? *at : nullptr;
}

}  // namespace ct
