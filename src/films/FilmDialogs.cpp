#include "films/FilmDialogs.h"

#include <array>
#include <string>

#include "core/FixedText.h"
#include "data/RecordDialogs.h"
#include "shop/Shop.h"

namespace ct {
namespace {

template <std::size_t N>
std::string Text(const char (&field)[N]) {
  return std::string(TextOf(field));
}

constexpr std::size_t kFields = 19;
constexpr int kFilmFirst = 1115;
constexpr int kFindFirst = 1189;

constexpr const char* kLabels[kFields] = {
    "Number",          "Title",          "Category",       "Certificate",       "Supplier",
    "Actor",           "Director",       "Format",         "Charge band",       "Date purchased",
    "Cost",            "Number of rentals", "Total revenue", "Last hire date",  "On hire to:",
    "Return date",     "Last hired by:", "",               ""};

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
  for (std::size_t i = 0; i < kFields; ++i) PutText(dialog, first + static_cast<int>(i), kLabels[i], texts[i]);
}

struct FilmForms {
  static constexpr int kFindDialog = kFindFilmDialog;
  static constexpr const char* kFindCaption = "FIND FILM";
  static constexpr int kNextButton = kFindFilmNext;
  static RecordFile<FilmRecord>& File(Shop& shop) { return shop.films; }
  static DialogModel FullDialog(Shop& shop) { return FilmDialog(shop.films.current); }
  static void ShowFound(DialogModel& find, const FilmRecord& film) { ShowFoundFilm(find, film); }
};

}  // namespace

DialogModel FilmDialog(const FilmRecord& film) {
  DialogModel dialog;
  dialog.resourceId = kFilmDialog;
  dialog.caption = "FILM";
  PutFields(dialog, film, kFilmFirst);
  dialog.AddButton(1, "OK", true);
  return dialog;
}

void ShowFoundFilm(DialogModel& find, const FilmRecord& film) { PutFields(find, film, kFindFirst); }

LookupDialogs<FilmRecord>& FilmLookupDialogs() {
  static RecordLookupDialogs<FilmRecord, FilmForms> dialogs;
  return dialogs;
}

}  // namespace ct
