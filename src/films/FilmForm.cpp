#include "films/FilmForm.h"

#include <string>
#include <string_view>

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "records/RecordIndex.h"
#include "platform/DialogModel.h"
#include "platform/Ui.h"
#include "shop/Shop.h"
#include "core/Stamps.h"
#include "shop/ClockTexts.h"

namespace ct {

namespace {

constexpr int kNumberField = 1101;
constexpr int kDateField = 1110;
constexpr int kMultipleButton = 2418;
constexpr int kNextButton = 2419;
constexpr int kOkButton = 1;

std::string Text(std::string_view text) { return std::string(text); }

struct FormField {
  int id;
  const char* label;
  int chars;
  bool capitals;
  const char* newText;  // what a blank form shows; the number and date are worked out
  std::string (*shown)(const FilmRecord&);
  void (*take)(FilmRecord&, std::string_view);
};

const FormField kFields[] = {
    {kNumberField, "Number", 19, true, "",
     [](const FilmRecord& f) { return Format("%d", f.number); },
     [](FilmRecord& f, std::string_view t) { f.number = ParseDecimal(t); }},
    {1102, "Title", 34, true, "",
     [](const FilmRecord& f) { return Text(TextOf(f.title)); },
     [](FilmRecord& f, std::string_view t) { SetText(f.title, t); }},
    {1103, "Category", 3, true, "DRA",
     [](const FilmRecord& f) { return Text(TextOf(f.category)); },
     [](FilmRecord& f, std::string_view t) { SetText(f.category, t); }},
    {1104, "Certificate", 2, true, "PG",
     [](const FilmRecord& f) { return Text(TextOf(f.certificate)); },
     [](FilmRecord& f, std::string_view t) { SetText(f.certificate, t); }},
    {1105, "Supplier", 3, true, "",
     [](const FilmRecord& f) { return Text(TextOf(f.supplier)); },
     [](FilmRecord& f, std::string_view t) { SetText(f.supplier, t); }},
    {1106, "Actor", 19, true, "",
     [](const FilmRecord& f) { return Text(TextOf(f.actor)); },
     [](FilmRecord& f, std::string_view t) { SetText(f.actor, t); }},
    {1107, "Director", 19, true, "",
     [](const FilmRecord& f) { return Text(TextOf(f.director)); },
     [](FilmRecord& f, std::string_view t) { SetText(f.director, t); }},
    {1108, "Format", 5, true, "VHS",
     [](const FilmRecord& f) { return Text(TextOf(f.format)); },
     [](FilmRecord& f, std::string_view t) { SetText(f.format, t); }},
    {1109, "Charge band", 9, true, "1",
     [](const FilmRecord& f) { return Format("%d", f.chargeBand); },
     [](FilmRecord& f, std::string_view t) { f.chargeBand = ParseDecimal(t); }},
    {kDateField, "Date purchased", 10, true, "",
     [](const FilmRecord& f) { return Text(TextOf(f.datePurchased)); },
     [](FilmRecord& f, std::string_view t) { SetText(f.datePurchased, t); }},
    {1111, "Cost", 19, true, "",
     [](const FilmRecord& f) { return Format("%.2f", f.cost); },
     [](FilmRecord& f, std::string_view t) { f.cost = ParseAmount(t); }},
    // "None" reads as 0, like any text that is not a number.
    {1112, "Number of rentals", 19, false, "None",
     [](const FilmRecord& f) { return Format("%d", f.rentalCount); },
     [](FilmRecord& f, std::string_view t) { f.rentalCount = ParseDecimal(t); }},
    {1113, "Total revenue", 19, false, "0",
     [](const FilmRecord& f) { return Format("%.2f", f.totalRevenue); },
     [](FilmRecord& f, std::string_view t) { f.totalRevenue = ParseAmount(t); }},
    {1114, "Last hire date", 15, true, "",
     [](const FilmRecord& f) { return Text(TextOf(f.lastHireDate)); },
     [](FilmRecord& f, std::string_view t) { SetText(f.lastHireDate, t); }},
};

std::string InitialText(Shop& shop, const FormField& field, FilmFormMode mode) {
  if (field.id == kNumberField && mode != FilmFormMode::Amend)
    return Format("%d", LowestFreeNumber(shop.films.index));
  if (mode != FilmFormMode::New) return field.shown(shop.films.current);
  if (field.id == kDateField) return DateText(shop);
  return field.newText;
}

}  // namespace

FilmFormChoice RunFilmForm(Shop& shop, Ui& ui, FilmFormMode mode) {
  DialogModel form;
  form.resourceId = 800;
  form.caption = mode == FilmFormMode::Amend ? "Amend film" : "NEW FILM";
  for (const FormField& field : kFields)
    form.AddField(field.id, field.label, InitialText(shop, field, mode), field.chars, field.capitals);
  form.AddButton(kMultipleButton, "Multiple").visible = mode != FilmFormMode::Amend;
  form.AddButton(kNextButton, "Next").visible = mode != FilmFormMode::Amend;
  form.AddButton(kOkButton, "OK", true);
  form.AddButton(DialogModel::kCancel, "Cancel");

  FilmFormChoice choice;
  switch (ui.RunDialog(form)) {
    case kOkButton: choice = FilmFormChoice::Ok; break;
    case kNextButton: choice = FilmFormChoice::Next; break;
    case kMultipleButton: choice = FilmFormChoice::Multiple; break;
    default: return FilmFormChoice::Cancel;
  }
  for (const FormField& field : kFields) field.take(shop.films.current, form.Text(field.id));
  return choice;
}

}  // namespace ct
