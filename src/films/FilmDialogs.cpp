/*
 * Builds the two film dialogs from one set of parallel tables, so the same nineteen fields appear
 * in both and only the first control id differs. FilmDialog and FindFilmDialog return a model,
 * while ShowFoundFilm puts another film into an existing one. FilmForms passes the ids and
 * functions to the shared record dialog templates, and FilmLookupDialogs offers the result to
 * lookups.
 */
#include "films/FilmDialogs.h"

#include <array>
#include <string>
#include <vector>

#include "core/FixedText.h"
#include "data/RecordDialogs.h"
#include "shop/Shop.h"

namespace ct {
namespace {

template <std::size_t N>
std::string Text(const char (&field)[N]) {
  return std::string(TextOf(field));
}

// Labels, widths, digit flags and texts are matched by position alone, so a field added or moved
// must change in all four arrays and in the layout's ranges.
constexpr std::size_t kFields = 19;
constexpr int kFilmFirst = 1115;
constexpr int kFindFirst = 1189;

// The last three are the members who hired the film last; only the first of them carries the
// label.
constexpr const char* kLabels[kFields] = {
    "Number",          "Title",          "Category",       "Certificate",       "Supplier",
    "Actor",           "Director",       "Format",         "Charge band",       "Date purchased",
    "Cost",            "Number of rentals", "Total revenue", "Last hire date",  "On hire to:",
    "Return date",     "Last hired by:", "",               ""};

// The most characters of each, from the record's widths; stamps as stored,
// sixteen characters.
using F = FilmRecord;
constexpr int kChars[kFields] = {
    kNumberChars, int(sizeof(F::title)) - 1,    int(sizeof(F::category)) - 1, int(sizeof(F::certificate)) - 1,
    int(sizeof(F::supplier)) - 1, int(sizeof(F::actor)) - 1, int(sizeof(F::director)) - 1,
    int(sizeof(F::format)) - 1,   kNumberChars, int(sizeof(F::datePurchased)) - 1, kMoneyChars, kNumberChars,
    kMoneyChars,  int(sizeof(F::lastHireDate)), kNumberChars, int(sizeof(F::returnDate)), kNumberChars,
    kNumberChars, kNumberChars};
// True where the text is a number or an amount: fields 0, 8, 10 to 12, 14 and 16 to 18.
constexpr bool kDigits[kFields] = {true,  false, false, false, false, false, false, false, true, false,
                                   true,  true,  true,  false, true,  false, true,  true,  true};

// Both ends are included: Ids(1115, 9, 15) gives 1124 to 1130, seven controls.
std::vector<int> Ids(int first, int from, int to) {
  std::vector<int> ids;
  for (int i = from; i <= to; ++i) ids.push_back(first + i);
  return ids;
}

// The film; its purchase and hires; the last three members who hired it.
void DeclareLayout(DialogLayout& layout, int first) {
  layout.Rows("Film", Ids(first, 0, 8));
  layout.Rows("Hires", Ids(first, 9, 15)).Beside();
  layout.Table("Last hired by", {"Member"}, {{first + 16}, {first + 17}, {first + 18}}).Beside();
}

// Both dialogs show these in this order from their first control; the stamps
// as stored, time and date run together.
void PutFields(DialogModel& dialog, const FilmRecord& f, int first) {
  const std::array<std::string, kFields> texts = {
      Format("%d", f.number),     Text(f.title),          Text(f.category),
      Text(f.certificate),        Text(f.supplier),       Text(f.actor),
      Text(f.director),           Text(f.format),         Format("%d", f.chargeBand),
      Text(f.datePurchased),      Format("%.2f", f.cost), Format("%d", f.rentalCount),
      Format("%.2f", f.totalRevenue), Text(f.lastHireDate), Format("%d", f.onHireTo),
      Text(f.returnDate),         Format("%d", f.lastHiredBy[0]), Format("%d", f.lastHiredBy[1]),
      Format("%d", f.lastHiredBy[2])};
  // Field i belongs to control first + i, so the charge band, field 8, is 1123 in FILM and 1197 in
  // FIND FILM.
  for (std::size_t i = 0; i < kFields; ++i)
    PutText(dialog, first + static_cast<int>(i), kLabels[i], texts[i], kChars[i], kDigits[i]);
}

// The film's side of the record dialog templates. FilmDialog and ShowFoundFilm are declared in the
// header, so it can call them ahead of their definitions below.
struct FilmForms {
  static constexpr int kFindDialog = kFindFilmDialog;
  static constexpr const char* kFindCaption = "FIND FILM";
  static constexpr int kNextButton = kFindFilmNext;
  static RecordFile<FilmRecord>& File(Shop& shop) { return shop.films; }
  static DialogModel FullDialog(Shop& shop) { return FilmDialog(shop.films.current); }
  static void ShowFound(DialogModel& find, const FilmRecord& film) { ShowFoundFilm(find, film); }
  static void FindLayout(DialogModel& find) { DeclareLayout(find.layout, kFindFirst); }
};

}  // namespace

DialogModel FilmDialog(const FilmRecord& film) {
  DialogModel dialog;
  dialog.resourceId = kFilmDialog;
  dialog.caption = "FILM";
  PutFields(dialog, film, kFilmFirst);
  dialog.AddButton(1, "OK", true);
  DeclareLayout(dialog.layout, kFilmFirst);
  return dialog;
}

void ShowFoundFilm(DialogModel& find, const FilmRecord& film) { PutFields(find, film, kFindFirst); }

DialogModel FindFilmDialog(const FilmRecord& found) { return FindDialog<FilmRecord, FilmForms>(found); }

LookupDialogs<FilmRecord>& FilmLookupDialogs() {
  // Built at the first call and kept until the program ends, so the returned reference stays valid
  // between lookups.
  static RecordLookupDialogs<FilmRecord, FilmForms> dialogs;
  return dialogs;
}

}  // namespace ct
