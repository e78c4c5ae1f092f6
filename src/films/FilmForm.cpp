#include "films/FilmForm.h"

#include <string>
#include <string_view>

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "records/RecordIndex.h"
#include "platform/DialogModel.h"
#include "platform/FormFields.h"
#include "platform/Ui.h"
#include "shop/CarefulEntry.h"
#include "shop/Shop.h"
#include "core/Stamps.h"
#include "shop/ClockTexts.h"

namespace ct {
namespace {

constexpr int kNumberField = 1101;
constexpr int kDateField = 1110;
constexpr int kTitleField = 1102;
constexpr int kChargeBandField = 1109;
constexpr int kMultipleButton = 2418;
constexpr int kNextButton = 2419;
constexpr int kOkButton = 1;

using Field = FormField<FilmRecord>;

// The number and the purchase date of a new film are worked out.
constexpr Field kFields[] = {
    NumberField<&FilmRecord::number>(kNumberField, "Number", 19),
    TextField<&FilmRecord::title>(kTitleField, "Title", 34),
    TextField<&FilmRecord::category>(1103, "Category", 3, "DRA"),
    TextField<&FilmRecord::certificate>(1104, "Certificate", 2, "PG"),
    TextField<&FilmRecord::supplier>(1105, "Supplier", 3),
    TextField<&FilmRecord::actor>(1106, "Actor", 19),
    TextField<&FilmRecord::director>(1107, "Director", 19),
    TextField<&FilmRecord::format>(1108, "Format", 5, "VHS"),
    NumberField<&FilmRecord::chargeBand>(kChargeBandField, "Charge band", 9, "1"),
    TextField<&FilmRecord::datePurchased>(kDateField, "Date purchased", 10),
    AmountField<&FilmRecord::cost>(1111, "Cost", 19),
    // "None" reads as 0, like any text that is not a number.
    NumberField<&FilmRecord::rentalCount>(1112, "Number of rentals", 19, "None", false),
    AmountField<&FilmRecord::totalRevenue>(1113, "Total revenue", 19, "0", false),
    TextField<&FilmRecord::lastHireDate>(1114, "Last hire date", 15),
};

std::string InitialText(Shop& shop, const Field& field, FilmFormMode mode) {
  if (field.id == kNumberField && mode != FilmFormMode::Amend)
    return Format("%d", LowestFreeNumber(shop.films.index));
  if (mode != FilmFormMode::New) return field.shown(shop.films.current);
  if (field.id == kDateField) return DateText(shop);
  return field.newText;
}

int FieldOf(FilmDetail detail) {
  switch (detail) {
    case FilmDetail::Number: return kNumberField;
    case FilmDetail::Title: return kTitleField;
    case FilmDetail::ChargeBand: return kChargeBandField;
  }
  return kNumberField;
}

}  // namespace

DialogModel FilmForm(Shop& shop, FilmFormMode mode, std::optional<FilmDetail> atFault) {
  DialogModel form;
  form.resourceId = 800;
  form.caption = mode == FilmFormMode::Amend ? "Amend film" : "NEW FILM";
  for (const Field& field : kFields)
    form.AddField(field.id, field.label, InitialText(shop, field, mode), field.chars, field.capitals).digits =
        field.digits;
  form.AddButton(kMultipleButton, "Multiple").visible = mode != FilmFormMode::Amend;
  form.AddButton(kNextButton, "Next").visible = mode != FilmFormMode::Amend;
  form.AddButton(kOkButton, "OK", true);
  form.AddButton(DialogModel::kCancel, "Cancel");
  CloseOnlyWithNumbers(form, EntryRulesOf(shop), NumberFieldRules(kFields), {kMultipleButton, kNextButton, kOkButton});
  // The film on the left, its purchase and hires on the right; the clerk
  // starts at the title, the number being offered.
  form.layout.Rows("Film", {kNumberField, kTitleField, 1103, 1104, 1105, 1106, 1107, 1108});
  form.layout.Rows("Purchase and hires", {kChargeBandField, kDateField, 1111, 1112, 1113, 1114}).Beside();
  form.layout.focus = kTitleField;
  if (atFault) form.layout.FocusAtFault(FieldOf(*atFault));
  return form;
}

FilmFormChoice RunFilmForm(Shop& shop, Ui& ui, FilmFormMode mode, std::optional<FilmDetail> atFault) {
  DialogModel form = FilmForm(shop, mode, atFault);
  FilmFormChoice choice;
  switch (ui.RunDialog(form)) {
    case kOkButton: choice = FilmFormChoice::Ok; break;
    case kNextButton: choice = FilmFormChoice::Next; break;
    case kMultipleButton: choice = FilmFormChoice::Multiple; break;
    default: return FilmFormChoice::Cancel;
  }
  TakeFormFields(form, kFields, shop.films.current);
  return choice;
}

}  // namespace ct
