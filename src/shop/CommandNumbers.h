/*
 * Fixes the integers that pick out a command, as in a CommandRow, where a number is paired with
 * its handler. They are compile-time constants, so they can serve as case labels and in constant
 * tables. The values must stay distinct, and nothing here checks that: two names with one number
 * would be the same command to code that compares numbers. The runs have gaps and related commands
 * often lie far apart, so go by the names, not by ranges or sums.
 */
#pragma once
// Every command number of the menus, the toolbar, the large buttons and the
// keys: one name for each number. What a number does, and where it is found,
// is its row of the registry (shell/CommandRegistry.cpp).

namespace ct {

namespace command {
inline constexpr int kExit = 1000;
// 1001 has no name here: the exit commands are 1000 and 1002 to 1004, not an unbroken run.
inline constexpr int kExitPrintStatus = 1002;
inline constexpr int kExitPrintLog = 1003;
inline constexpr int kExitPrintStatusAndLog = 1004;
inline constexpr int kBackup = 1005;
inline constexpr int kTakings = 1006;
inline constexpr int kPresetCategories = 1007;
inline constexpr int kNewStockLine = 1008;
inline constexpr int kShowMember = 1009;
inline constexpr int kFindMember = 1010;
inline constexpr int kMembersFromNumber = 1011;
inline constexpr int kMembersAlphabetically = 1012;
inline constexpr int kMembersOwing = 1013;
inline constexpr int kMembersNotCategory1 = 1014;
inline constexpr int kMembersActive = 1015;
// The printed member lists do not keep the order of the shown ones: "from number" is 1011 and
// 1016, five apart, but "active" is 1015 and 1018, three apart. No fixed offset leads from a list
// to its print command.
inline constexpr int kPrintMembersFromNumber = 1016;
inline constexpr int kPrintMembersAlphabetically = 1017;
inline constexpr int kPrintMembersActive = 1018;
inline constexpr int kPrintMembersOwing = 1019;
inline constexpr int kPrintMembersNotCategory1 = 1020;
inline constexpr int kPrintMembersNotRentedSince = 1021;
inline constexpr int kStockList = 1022;
inline constexpr int kDeleteMember = 1023;
inline constexpr int kPruneMembers = 1024;
inline constexpr int kLostCard = 1025;
inline constexpr int kAmendCredit = 1026;
inline constexpr int kShowFilm = 1027;
inline constexpr int kFindFilm = 1028;
inline constexpr int kFilmsFromNumber = 1029;
inline constexpr int kFilmsAlphabetically = 1030;
inline constexpr int kFilmsByCategory = 1031;
inline constexpr int kFilmsByFormat = 1032;
inline constexpr int kFilmsByActor = 1033;
inline constexpr int kFilmsByDirector = 1034;
inline constexpr int kFilmsOverdue = 1035;
inline constexpr int kFilmsRentedToday = 1036;
inline constexpr int kFilmsActive = 1037;
inline constexpr int kTopFilms = 1038;
inline constexpr int kFilmsRentedOnDay = 1039;
// The film lists have no fixed offset either: the alphabetical pair is 11 apart (1030 and 1041),
// the overdue pair 10 (1035 and 1045).
inline constexpr int kPrintFilmsFromNumber = 1040;
inline constexpr int kPrintFilmsAlphabetically = 1041;
inline constexpr int kPrintFilmsActive = 1042;
inline constexpr int kPrintFilmsByCategory = 1043;
inline constexpr int kPrintFilmsNotRentedSince = 1044;
inline constexpr int kPrintFilmsOverdue = 1045;
inline constexpr int kPrintFilmsRentedToday = 1046;
inline constexpr int kPrintFilmsRentedOnDay = 1047;
inline constexpr int kPrintLogFromDay = 1048;
inline constexpr int kTwoFilmOffer = 1049;
// Amending and deleting a film sit here, while kNewFilm is 2411; for members only the deletion
// (1023) is in this run, with kNewMember at 2410 and kAmendMember at 2413.
inline constexpr int kAmendFilm = 1050;
inline constexpr int kDeleteFilm = 1051;
inline constexpr int kPrintLogFile = 1052;
inline constexpr int kChargeBands = 1053;
inline constexpr int kExport = 1054;
inline constexpr int kAmendStockLine = 1055;
// The offers are not neighbours: two films is 1049, all films 1056 and three films 1099.
inline constexpr int kAllFilmsOffer = 1056;
inline constexpr int kReturnTime = 1057;
inline constexpr int kTakingsAmendment = 1058;
inline constexpr int kFileReset = 1059;
inline constexpr int kPrintTodaysLog = 1060;
inline constexpr int kAbout = 1061;
inline constexpr int kStatus = 1062;
inline constexpr int kPasswords = 1063;
inline constexpr int kPrintSetup = 1064;
inline constexpr int kTransactionData = 1065;
inline constexpr int kRentalsByCategory = 1066;
inline constexpr int kRentalsByBand = 1067;
inline constexpr int kOverdueLetter1 = 1068;
inline constexpr int kPrintOldLog = 1069;
inline constexpr int kPurgeLogs = 1070;
inline constexpr int kDefaultRentalPeriod = 1071;
inline constexpr int kTillParameters = 1072;
inline constexpr int kPrintStock = 1073;
inline constexpr int kDeleteStockLine = 1074;
inline constexpr int kOverdueLetter2 = 1075;
inline constexpr int kMemberPicture = 1076;
inline constexpr int kPrintOverdueMembers = 1077;
inline constexpr int kSellFilm = 1078;
// 1079 before this number and 1081 to 1084 after it have no name here.
inline constexpr int kAveragesGraph = 1080;
inline constexpr int kAddReservation = 1085;  // the day list's, with its day
inline constexpr int kListReservations = 1086;
inline constexpr int kAmendReservation = 1087;
inline constexpr int kDeleteReservation = 1088;
inline constexpr int kRecentRentals = 1089;
inline constexpr int kNewSearches = 1090;
inline constexpr int kPrintReservations = 1091;
inline constexpr int kMultiplyByDays = 1092;
inline constexpr int kReturnAll = 1093;
inline constexpr int kPurgeTakings = 1094;
inline constexpr int kMembersOverdue = 1095;
inline constexpr int kHelpContents = 1096;
inline constexpr int kStockSale = 1097;
inline constexpr int kUsingHelp = 1098;
inline constexpr int kThreeFilmOffer = 1099;
inline constexpr int kMailmerge = 1100;
// The four large buttons and the toolbar's new film.
inline constexpr int kRent = 2408;
inline constexpr int kReturn = 2409;
inline constexpr int kNewMember = 2410;
inline constexpr int kNewFilm = 2411;
// Breaks the run of the large buttons: Shop::selectedButton counts them 0 to 3, and 2408 plus the
// button gives the right command for 0 to 2, but 3 would give 2411, which is kNewFilm.
inline constexpr int kAmendMember = 2413;
// Beyond the shop's first program: options and commands of our own.
inline constexpr int kAgeCheck = 3001;
inline constexpr int kUndoLastReturn = 3002;
inline constexpr int kReceipts = 3003;
inline constexpr int kAutomaticBackup = 3004;
// Exports are spread over three runs: kExport is 1054, this one 3005, and the CSV exports are 3103
// and 3104.
inline constexpr int kExportTakings = 3005;
inline constexpr int kUndoReturnOption = 3006;
inline constexpr int kCarefulEntry = 3020;
inline constexpr int kPrintFilmLabels = 3030;
inline constexpr int kPrintMemberCard = 3031;
inline constexpr int kShopNameAndAddress = 3040;
// Moving in and out: members and films from and to CSV files.
inline constexpr int kImportMembersCsv = 3101;
inline constexpr int kImportFilmsCsv = 3102;
inline constexpr int kExportMembersCsv = 3103;
inline constexpr int kExportFilmsCsv = 3104;
}  // namespace command

}  // namespace ct
