/*
 * Declares the film lists as constants and supplies the functions that turn one film into a
 * printed line or into cells. A screen constant joins a question, a selection kind and a row
 * writer, which ShowIndexList carries out; a printed constant joins a question, a selection kind
 * and two layouts, between which PrintIndexList chooses. The formatters never decide whether a
 * film belongs, since FilmSelection has already accepted it when they run. The top-films list
 * stands apart: it pages through an alphabetical file already written and does not walk the index.
 */
#include "lists/FilmLists.h"

#include <string>
#include <vector>

#include "core/FixedText.h"
#include "core/Stamps.h"
#include "data/ListWindow.h"
#include "lists/AlphaFileList.h"
#include "lists/AlphabeticalFile.h"
#include "lists/FilmRows.h"
#include "rental/Charges.h"
#include "shop/DueDates.h"
#include "shop/Shop.h"

namespace ct {
namespace {

using Select = FilmSelection::Kind;
using Question = ListQuestion::Kind;

// Each set of headings belongs to one FilmRowKind, because the fourth heading describes the cell
// that AddFilmRow builds for that kind. Change the two together.
constexpr ListHeadings kStandardHeadings = {"Number", "Title", "Supplier", "Certificate, format, category, cost"};
constexpr ListHeadings kOnHireHeadings = {"Number", "Title", "Supplier", "Hired, member"};
// The fourth cell varies from row to row here: a film with onHireTo at 0 has no hirer to show, so
// its details take that place.
constexpr ListHeadings kRentedHeadings = {"Number", "Title", "Supplier", "Hired, member, or details"};

// A start question that is not empty is what makes PrintIndexList ask for a number; the printed
// lists without one begin at number 1.
constexpr std::string_view kPrintFrom = "Print films from number:";

// Format needs null-terminated text for %s, which a string_view does not promise, hence the copy.
// The temporary lives until the end of the full expression, so the c_str() taken from it is still
// valid inside the Format call.
std::string Text(std::string_view text) { return std::string(text); }

// The widths are minimums: number 42 is filled out to ten characters and the title starts at
// offset 12, but a title above 40 characters is not cut and pushes the rest of its line to the
// right.
std::string StandardLine(Shop&, const FilmRecord& f) {
  return Format("%-10d  %-40s  %-6s    %.2f", f.number, Text(TextOf(f.title)).c_str(), Text(TextOf(f.supplier)).c_str(),
                f.cost);
}

// The date and member come last and unpadded, as in "03/05/1999, 217", so a member number of any
// length moves nothing after it.
std::string ActiveLine(Shop&, const FilmRecord& f) {
  return Format("%-10d  %-40s  %s, %d", f.number, Text(TextOf(f.title)).c_str(), Text(HireDate(f)).c_str(),
                f.onHireTo);
}

// The supplier is padded to six characters so that the hire dates behind it line up.
std::string RentalGapLine(Shop&, const FilmRecord& f) {
  return Format("%-10d  %-40s  %-6s  %s", f.number, Text(TextOf(f.title)).c_str(), Text(TextOf(f.supplier)).c_str(),
                Text(HireDate(f)).c_str());
}

// The charge is the band's price for every day overdue; a band the shop has
// no price for charges nothing.
double OverdueCharge(Shop& shop, const FilmRecord& f) {
  // The factor 0.01 turns the band price from hundredths into whole units: a price of 150 and 3
  // days overdue give 150 * 3 * 0.01 = 4.50. The cast comes first so that the whole product is
  // worked out in double.
  return static_cast<double>(BandPrice(shop.config, f.chargeBand)) * OverdueDays(shop, TextOf(f.returnDate)) * 0.01;
}

// The member is padded to six characters so that the charges begin in one column; unlike in the
// careful layout, they are aligned on their first digit.
std::string OverdueLine(Shop& shop, const FilmRecord& f) {
  return Format("%-10d  %-40s  %s, %-6d %.2f", f.number, Text(TextOf(f.title)).c_str(), Text(HireDate(f)).c_str(),
                f.onHireTo, OverdueCharge(shop, f));
}

// StampClock returns a string of its own, so its c_str() needs no copy through Text, while the
// date is a view and does.
std::string RentedLine(Shop&, const FilmRecord& f) {
  return Format("%-10d  %-40s  %-6s  %s %s", f.number, Text(TextOf(f.title)).c_str(), Text(TextOf(f.supplier)).c_str(),
                StampClock(f.lastHireDate).c_str(), Text(HireDate(f)).c_str());
}

// The careful layout: the screen's headings over the columns, amounts
// right-aligned.
constexpr PrintedColumn kStandardColumns[] = {{"Number", 10}, {"Title", 40}, {"Supplier", 8}, {"Cost", 9, true}};
// Columns and cells are matched by position, so the order and number of entries here must stay in
// step with ActiveCells; the same holds for each other pair.
constexpr PrintedColumn kActiveColumns[] = {{"Number", 10}, {"Title", 40}, {"Hired", 10}, {"Member", 6}};
constexpr PrintedColumn kRentalGapColumns[] = {{"Number", 10}, {"Title", 40}, {"Supplier", 8}, {"Last hired", 10}};
constexpr PrintedColumn kOverdueColumns[] = {
    {"Number", 10}, {"Title", 40}, {"Hired", 10}, {"Member", 6}, {"Charge", 9, true}};
// The stamp is split over two columns, five characters for a time such as 14:05 and ten for a date
// such as 03/05/1999.
constexpr PrintedColumn kRentedColumns[] = {{"Number", 10}, {"Title", 40}, {"Supplier", 8}, {"Time", 5}, {"Hired", 10}};

// The cost is passed as plain text without padding, because the column's own width and right
// alignment place it.
std::vector<std::string> StandardCells(Shop&, const FilmRecord& f) {
  return {Format("%d", f.number), Text(TextOf(f.title)), Text(TextOf(f.supplier)), Format("%.2f", f.cost)};
}

std::vector<std::string> ActiveCells(Shop&, const FilmRecord& f) {
  return {Format("%d", f.number), Text(TextOf(f.title)), Text(HireDate(f)), Format("%d", f.onHireTo)};
}

std::vector<std::string> RentalGapCells(Shop&, const FilmRecord& f) {
  return {Format("%d", f.number), Text(TextOf(f.title)), Text(TextOf(f.supplier)), Text(HireDate(f))};
}

// The charge comes from the same function as in OverdueLine, so both layouts show the same amount
// for a film.
std::vector<std::string> OverdueCells(Shop& shop, const FilmRecord& f) {
  return {Format("%d", f.number), Text(TextOf(f.title)), Text(HireDate(f)), Format("%d", f.onHireTo),
          Format("%.2f", OverdueCharge(shop, f))};
}

// The time stands before the date, in the order of kRentedColumns.
std::vector<std::string> RentedCells(Shop&, const FilmRecord& f) {
  return {Format("%d", f.number), Text(TextOf(f.title)), Text(TextOf(f.supplier)), StampClock(f.lastHireDate),
          Text(HireDate(f))};
}

}  // namespace

namespace film_lists {

// A constexpr variable at namespace scope would have internal linkage; the extern declarations in
// the header, seen first, give these constants external linkage so that other sources can refer to
// them.
constexpr IndexList<FilmRecord> kFromNumber{.title = "Film list",
                                            .selects = Select::Every,
                                            .rows = FilmRow<FilmRowKind::Standard>,
                                            .headings = kStandardHeadings};
// The category is one of the facts kept per slot, so films of other categories can be passed over
// without reading their records.
constexpr IndexList<FilmRecord> kByCategory{.title = "Film list by category",
                                            .question = {Question::Text, "Film category:", "DRA"},
                                            .selects = Select::Category,
                                            .rows = FilmRow<FilmRowKind::Standard>,
                                            .headings = kStandardHeadings};
constexpr IndexList<FilmRecord> kByFormat{.title = "Film list by format",
                                          .question = {Question::Text, "Format:", "VHS"},
                                          .selects = Select::Format,
                                          .rows = FilmRow<FilmRowKind::Standard>,
                                          .headings = kStandardHeadings};
// The answer must equal the whole actor field: part of a name finds nothing. This kind is not
// decided by the facts, so every film from the start number on is read.
constexpr IndexList<FilmRecord> kByActor{.title = "Film list by actor",
                                         .question = {Question::Text, "Actor:", ""},
                                         .selects = Select::Actor,
                                         .rows = FilmRow<FilmRowKind::Standard>,
                                         .headings = kStandardHeadings};
constexpr IndexList<FilmRecord> kByDirector{.title = "Film list by director",
                                            .question = {Question::Text, "Director:", ""},
                                            .selects = Select::Director,
                                            .rows = FilmRow<FilmRowKind::Standard>,
                                            .headings = kStandardHeadings};
// With no start number asked and no question set, the walk begins at number 1, and the on-hire
// marks narrow it to films that are out.
constexpr IndexList<FilmRecord> kOverdue{.title = "Overdue items",
                                         .asksStartNumber = false,
                                         .selects = Select::Overdue,
                                         .rows = FilmRow<FilmRowKind::OnHire>,
                                         .headings = kOnHireHeadings};
// HiredOn tests the last hire stamp and not whether the film is out, so one hired and returned
// today is still listed, with its details in the fourth column.
constexpr IndexList<FilmRecord> kRentedToday{.title = "Films rented today",
                                             .asksStartNumber = false,
                                             .question = {Question::Today},
                                             .selects = Select::HiredOn,
                                             .rows = FilmRow<FilmRowKind::Rented>,
                                             .headings = kRentedHeadings};
constexpr IndexList<FilmRecord> kActive{.title = "Films active",
                                        .asksStartNumber = false,
                                        .selects = Select::Active,
                                        .rows = FilmRow<FilmRowKind::OnHire>,
                                        .headings = kOnHireHeadings};
// The title ends in a space because the answer is joined straight on, giving "Films rented
// 03/05/1999". A film carries a single last hire stamp, so it can appear under one day only.
constexpr IndexList<FilmRecord> kRentedOnDay{.title = "Films rented ",
                                             .answerInTitle = true,
                                             .asksStartNumber = false,
                                             .question = {Question::Text, "Enter day (DD/MM/YYYY):", ""},
                                             .selects = Select::HiredOn,
                                             .rows = FilmRow<FilmRowKind::Rented>,
                                             .headings = kRentedHeadings};

// Both layouts are supplied: the cells are used with careful entry, the line otherwise. A column
// added to one does not appear in the other.
constexpr PrintedList<FilmRecord> kPrintFromNumber{
    .heading = "Numeric film list: ", .startQuestion = kPrintFrom, .selects = Select::Every, .line = StandardLine,
    .columns = kStandardColumns, .cells = StandardCells};
constexpr PrintedList<FilmRecord> kPrintActive{
    .heading = "Active film list: ", .startQuestion = kPrintFrom, .selects = Select::Active, .line = ActiveLine,
    .columns = kActiveColumns, .cells = ActiveCells};
constexpr PrintedList<FilmRecord> kPrintByCategory{.heading = "Film category list: ",
                                                   .startQuestion = kPrintFrom,
                                                   .question = {Question::Text, "Category:", "DRA"},
                                                   .selects = Select::Category,
                                                   .line = StandardLine,
                                                   .columns = kStandardColumns,
                                                   .cells = StandardCells};
// This is the one list whose selection compares the answer's yearLimit and not its text. Films
// never hired are included, as their year reads as 0.
constexpr PrintedList<FilmRecord> kPrintNotRentedSince{
    .heading = "Rental gap film list: ",
    .startQuestion = kPrintFrom,
    .question = {Question::Year, "Print films not rented since (YYYY):", "1996", 1990},
    .selects = Select::NotHiredSince,
    .line = RentalGapLine,
    .columns = kRentalGapColumns,
    .cells = RentalGapCells};
// There is no start question, so the printout covers the index from number 1, as the overdue list
// on screen does.
constexpr PrintedList<FilmRecord> kPrintOverdue{
    .heading = "Overdue film list: ", .selects = Select::Overdue, .line = OverdueLine,
    .columns = kOverdueColumns, .cells = OverdueCells};
constexpr PrintedList<FilmRecord> kPrintRentedToday{.heading = "Films rented today: ",
                                                    .question = {Question::Today},
                                                    .selects = Select::HiredOn,
                                                    .line = RentedLine,
                                                    .columns = kRentedColumns,
                                                    .cells = RentedCells};
// The selection compares the answer's text with the stamp's date character by character, so the
// day must be in the form DD/MM/YYYY, leading zeros included.
constexpr PrintedList<FilmRecord> kPrintRentedOnDay{.heading = "Films rented on a set day: ",
                                                    .question = {Question::Day, "Enter day (DD/MM/YYYY):", ""},
                                                    .selects = Select::HiredOn,
                                                    .line = RentedLine,
                                                    .columns = kRentedColumns,
                                                    .cells = RentedCells};

}  // namespace film_lists

// The category only words the title. The rows are whatever the film file holds at this moment, so
// the ranking for the same category must have been written just before.
void ShowTopFilmsList(Shop& shop, Ui& ui, std::string_view category) {
  // Taking at most three characters from position 0 is valid for an empty category too, which then
  // gives the title for all categories.
  const std::string code(category.substr(0, 3));
  const std::string title =
      code.empty() ? std::string("Top films: All categories") : Format("Top films for category %s", code.c_str());
  // The second argument is the film file's own notice for the case that it is not present.
  AlphaFileList list(kFilmAlphaFile, kFilmAlphaNotPresent);
  ShowPagedList(shop, ui, title, list, {"Number", "Title", "Rentals", "Last hired"});
}

}  // namespace ct
