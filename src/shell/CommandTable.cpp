#include "shell/CommandTable.h"

#include <algorithm>
#include <array>

namespace ct {
namespace {

constexpr MenuEntry Item(int command, std::string_view text) {
  return {MenuEntry::Kind::Item, command, text, 0, {}};
}
constexpr MenuEntry Separator() { return {}; }
constexpr MenuEntry Submenu(std::string_view text, int titleHelp, std::span<const MenuEntry> entries) {
  return {MenuEntry::Kind::Submenu, 0, text, titleHelp, entries};
}

constexpr MenuEntry kFile[] = {
    Item(1064, "Print setup"),
    Item(1090, "New searches"),
    Separator(),
    Item(1002, "Exit - print status"),
    Item(1003, "Exit - print log"),
    Item(1004, "Exit - print status + log"),
    Separator(),
    Item(1000, "E&xit                      Alt+X"),
};

constexpr MenuEntry kFilmsPrint[] = {
    Item(1040, "&From number .."),
    Item(1041, "&Alphabetically"),
    Item(1042, "Ac&tive"),
    Item(1043, "&Category"),
    Item(1044, "Not &rented since .."),
    Item(1045, "&Overdue"),
    Item(1046, "R&ented today"),
    Item(1047, "Rented on a &set day"),
};

constexpr MenuEntry kFilms[] = {
    Item(1050, "&Amend"),
    Item(1051, "&Delete"),
    Item(1078, "&Sell"),
    Separator(),
    Item(1027, "&By number\bF5"),
    Item(1028, "By &title\bF2"),
    Separator(),
    Item(1029, "&From number\b^F"),
    Item(1030, "A&lphabetically"),
    Item(1031, "By &Category"),
    Item(1032, "By For&mat"),
    Item(1033, "By Act&or"),
    Item(1034, "By D&irector"),
    Item(1035, "&Overdue"),
    Item(1036, "&Rented today"),
    Item(1037, "Acti&ve"),
    Item(1039, "Re&nted on a &set day"),
    Item(1089, "&Just rented"),
    Separator(),
    Submenu("Pri&nt", 2002, kFilmsPrint),
};

constexpr MenuEntry kMembersPrint[] = {
    Item(1016, "F&rom number .."),
    Item(1017, "&Alphabetically"),
    Item(1018, "A&ctive"),
    Item(1019, "&Owe money"),
    Item(1020, "&Not category 1"),
    Item(1021, "No&t rented since .."),
};

// The member lists keep their menu order; "Active" is list 1015 and
// "Not category 1" list 1014.
constexpr MenuEntry kMembers[] = {
    Item(1023, "&Delete"),
    Item(1024, "&Prune"),
    Item(1025, "&Lostcard"),
    Item(1026, "&Amend credit"),
    Separator(),
    Item(1009, "&Number\bF3"),
    Item(1010, "B&y name\bF4"),
    Separator(),
    Item(1011, "&From number\b^M"),
    Item(1012, "Alp&habetically"),
    Item(1013, "&Owe money"),
    Item(1015, "A&ctive"),
    Item(1014, "Not ca&tegory 1"),
    Item(1065, "Transaction data"),
    Separator(),
    Submenu("&Print", 2004, kMembersPrint),
};

constexpr MenuEntry kReservations[] = {
    Item(1086, "&List"),
    Item(1091, "&Print"),
    Item(1087, "A&mend"),
    Item(1088, "&Delete"),
};

constexpr MenuEntry kStock[] = {
    Item(1097, "&Sale"),
    Separator(),
    Item(1008, "&New line"),
    Item(1055, "&Amend"),
    Item(1022, "&List"),
    Item(1073, "&Print"),
    Item(1074, "&Delete"),
};

constexpr MenuEntry kReports[] = {
    Item(1062, "&Status                         F12"),
    Separator(),
    Item(1066, "&Rentals by category"),
    Item(1067, "Rentals by charge &band"),
    Separator(),
    Item(1006, "&Takings"),
    Item(1080, "Display averages"),
    Item(1038, "&Films by category"),
    Separator(),
    Item(1060, "&Print log for today"),
    Item(1048, "Pr&int log from a specific day"),
    Item(1052, "Pri&nt the log file"),
    Item(1069, "Print o&ld log file"),
    Separator(),
    Item(1094, "Purge takings"),
    Item(1070, "P&urge log files"),
};

constexpr MenuEntry kOptions[] = {
    Item(1005, "&Backup"),
    Separator(),
    Item(1053, "&Charge bands"),
    Item(1093, "&Return all"),
    Item(1092, "&Multiply by days"),
    Item(1071, "&Default rental period"),
    Separator(),
    Item(1100, "Mailmerge"),
    Item(1068, "&Overdue letter 1\b^C"),
    Item(1075, "O&verdue letter 2"),
    Separator(),
    Item(1049, "A&ny two films one price"),
    Item(1099, "A&ny three films one price"),
};

constexpr MenuEntry kUtilities[] = {
    Item(1057, "&Return time"),
    Item(1058, "&Takings amendment"),
    Item(1059, "&File reset"),
    Item(1007, "&Preset categories"),
    Item(1072, "Till parameter&s"),
    Item(1054, "&Export"),
    Separator(),
    Item(1063, "P&asswords\b^P"),
};

constexpr MenuEntry kHelp[] = {
    Item(1096, "&Contents"),
    Item(1098, "&Using help"),
    Separator(),
    Item(1061, "A&bout"),
};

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
};
static_assert(std::is_sorted(std::begin(kHelpTexts), std::end(kHelpTexts),
                             [](const HelpRow& a, const HelpRow& b) { return a.number < b.number; }));

constexpr int kCheckMarked[] = {1090, 1092, 1093};

constexpr int kPasswordGreyed[] = {1023, 1024, 1026, 1051, 1055, 1058, 1059, 1062, 1006, 1070, 1094};

constexpr int kToolbar[] = {2411, 1095, 1077, 1076, 1056, 1027, 1028, 1009, 1010};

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
static_assert(std::size(kToolTips) == std::size(kToolbar));

template <std::size_t N>
bool Contains(const int (&list)[N], int value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

}  // namespace

std::span<const MenuEntry> MenuBar() { return kMenuBar; }

std::string_view HelpText(int number) {
  const auto row = std::lower_bound(std::begin(kHelpTexts), std::end(kHelpTexts), number,
                                    [](const HelpRow& r, int n) { return r.number < n; });
  return row != std::end(kHelpTexts) && row->number == number ? row->text : std::string_view{};
}

bool HasCheckMark(int command) { return Contains(kCheckMarked, command); }

std::span<const int> PasswordGreyedCommands() { return kPasswordGreyed; }
bool IsGreyedWithPassword(int command) { return Contains(kPasswordGreyed, command); }

std::span<const int> ToolbarCommands() { return kToolbar; }

std::string_view ToolTipText(int command) {
  const auto at = std::find(std::begin(kToolbar), std::end(kToolbar), command);
  return at == std::end(kToolbar) ? "Invalid Button Index" : kToolTips[at - std::begin(kToolbar)];
}

}  // namespace ct
