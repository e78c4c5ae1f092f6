/*
 * Describes the member lists as constant data, for the screen and for print, and formats the
 * printed lines and cells. A description joins a selection with the functions that turn a selected
 * record into output, so the walk through the file and the paging stay out of this code. The
 * printed lists share NumericLine and differ in selection, question and columns. ListCommands
 * passes these constants as template arguments to ShowList and PrintList.
 */
#include "lists/MemberLists.h"

#include <string>
#include <vector>

#include "core/FixedText.h"
#include "lists/MemberRows.h"

namespace ct {
namespace {

using Select = MemberSelection::Kind;

constexpr ListHeadings kByNumber = {"Number", "Surname", "Title, initial", "Road"};
constexpr std::string_view kPrintFrom = "Print from number:";

// Format's %s needs a terminated string, which a string_view does not promise; the temporary copy
// lives until the whole Format call has finished.
std::string Text(std::string_view text) { return std::string(text); }

// The widths pad but do not cut: number 123 takes six places, while a surname over 20 characters
// pushes the road to the right.
std::string NumericLine(Shop&, const MemberRecord& member) {
  return Format("%-6d%-5s%-6s %-20s %-30s", member.number, Text(TextOf(member.title)).c_str(),
                Text(TextOf(member.initial)).c_str(), Text(TextOf(member.surname)).c_str(),
                Text(TextOf(member.road)).c_str());
}

// The careful layout: the screen's headings, and the debit / credit list with
// each balance (owed positive, a credit negative) right-aligned.
constexpr PrintedColumn kMemberColumns[] = {
    {"Number", 7}, {"Title", 5}, {"Initial", 7}, {"Surname", 20}, {"Road", 30}};
// The first five columns must match kMemberColumns in order, because OwedCells only appends to
// MemberCells. The widths add up to 69 without the balance and 78 with it.
constexpr PrintedColumn kOwedColumns[] = {
    {"Number", 7}, {"Title", 5}, {"Initial", 7}, {"Surname", 20}, {"Road", 30}, {"Owed", 9, true}};

// One cell for each entry of kMemberColumns, in the same order; a column added there needs its
// cell here, and kOwedColumns must follow.
std::vector<std::string> MemberCells(Shop&, const MemberRecord& member) {
  return {Format("%d", member.number), Text(TextOf(member.title)), Text(TextOf(member.initial)),
          Text(TextOf(member.surname)), Text(TextOf(member.road))};
}

std::vector<std::string> OwedCells(Shop& shop, const MemberRecord& member) {
  std::vector<std::string> cells = MemberCells(shop, member);
  // Two decimals and a sign only when negative: 12.5 gives "12.50" and -3 gives "-3.00".
  cells.push_back(Format("%.2f", member.owed));
  return cells;
}

}  // namespace

namespace member_lists {

constexpr IndexList<MemberRecord> kFromNumber{
    .title = "Member list", .selects = Select::Every, .rows = MemberNumberRow, .headings = kByNumber};
constexpr IndexList<MemberRecord> kOwing{.title = "Members with non zero credit",
                                         .selects = Select::Owing,
                                         .rows = MemberOwedRow,
                                         .headings = {"Number", "Owed, surname", "Title, initial", "Road"}};
constexpr IndexList<MemberRecord> kNotCategory1{.title = "Member list not category 1",
                                                .selects = Select::NotCategory1,
                                                .rows = MemberCategoryRow,
                                                .headings = {"Number", "Category, surname", "Title, initial", "Road"}};
constexpr IndexList<MemberRecord> kActive{
    .title = "Member list active", .selects = Select::Active, .rows = MemberNumberRow, .headings = kByNumber};
// From number 1.
constexpr IndexList<MemberRecord> kOverdue{
    .title = "Member overdue list",
    .asksStartNumber = false,
    .selects = Select::Overdue,
    .rows = MemberOverdueBlock,
    .headings = {"Member", "Surname / film, time", "Name / date hired", "Telephone / days late"}};

// Both layouts are supplied: `line` gives a ready-made text row, `columns` with `cells` the headed
// table.
constexpr PrintedList<MemberRecord> kPrintFromNumber{
    .heading = "Numeric member list: ", .startQuestion = kPrintFrom, .selects = Select::Every, .line = NumericLine,
    .columns = kMemberColumns, .cells = MemberCells};
constexpr PrintedList<MemberRecord> kPrintActive{
    .heading = "Active member list: ", .startQuestion = kPrintFrom, .selects = Select::Active, .line = NumericLine,
    .columns = kMemberColumns, .cells = MemberCells};
// The balance appears only in the column layout; NumericLine prints the same five fields here as
// in the other lists.
constexpr PrintedList<MemberRecord> kPrintOwing{.heading = "Debit / credit member list: ",
                                                .startQuestion = kPrintFrom,
                                                .selects = Select::Owing,
                                                .line = NumericLine,
                                                .columns = kOwedColumns,
                                                .cells = OwedCells};
constexpr PrintedList<MemberRecord> kPrintNotCategory1{.heading = "Non default category member list: ",
                                                       .startQuestion = kPrintFrom,
                                                       .selects = Select::NotCategory1,
                                                       .line = NumericLine,
                                                       .columns = kMemberColumns,
                                                       .cells = MemberCells};
// The year typed becomes ListAnswer::yearLimit, with 1996 offered first. earliestYear keeps its
// default, so an early year does not end the list.
constexpr PrintedList<MemberRecord> kPrintNotRentedSince{
    .heading = "Useage gap member list: ",
    .startQuestion = kPrintFrom,
    .question = {ListQuestion::Kind::Year, "Enter the year (YYYY):", "1996"},
    .selects = Select::NotRentedSince,
    .line = NumericLine,
    .columns = kMemberColumns,
    .cells = MemberCells};

}  // namespace member_lists

}  // namespace ct
