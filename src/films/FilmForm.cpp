/*
 * Builds the film dialog from one table of fields and carries the clerk's answers back into the
 * shop's current film. The table supplies the labels, lengths, first texts, number rules and the
 * fields to copy back, but the layout names its ids separately, so a new field has to be entered
 * in both places. FilmForm only makes the model; RunFilmForm shows it and turns the closing button
 * into a choice. The film changes in memory here, and storing it is left to the caller.
 */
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

using namespace film_form;
constexpr int kMultipleButton = 2418;
constexpr int kNextButton = 2419;
constexpr int kOkButton = 1;

using Field = FormField<FilmRecord>;

// The number and the purchase date of a new film are worked out.
constexpr Field kFields[] = {
    NumberField<&FilmRecord::number>(kNumber, "Number", 19),
    TextField<&FilmRecord::title>(kTitle, "Title", 34),
    TextField<&FilmRecord::category>(kCategory, "Category", 3, "DRA"),
    TextField<&FilmRecord::certificate>(kCertificate, "Certificate", 2, "PG"),
    TextField<&FilmRecord::supplier>(1105, "Supplier", 3),
    TextField<&FilmRecord::actor>(1106, "Actor", 19),
    TextField<&FilmRecord::director>(1107, "Director", 19),
    TextField<&FilmRecord::format>(kFormat, "Format", 5, "VHS"),
    NumberField<&FilmRecord::chargeBand>(kChargeBand, "Charge band", 9, "1"),
    TextField<&FilmRecord::datePurchased>(kDatePurchased, "Date purchased", 10),
    AmountField<&FilmRecord::cost>(kCost, "Cost", 19),
    // "None" reads as 0, like any text that is not a number.
    NumberField<&FilmRecord::rentalCount>(1112, "Number of rentals", 19, "None", false),
    AmountField<&FilmRecord::totalRevenue>(1113, "Total revenue", 19, "0", false),
    TextField<&FilmRecord::lastHireDate>(kLastHireDate, "Last hire date", 15),
};

// The number is settled before the other fields, so a Multiple form shows the current film's
// details under a free number, while an amendment keeps the film's own.
std::string InitialText(Shop& shop, const Field& field, FilmFormMode mode) {
  if (field.id == kNumber && mode != FilmFormMode::Amend)
    return Format("%d", LowestFreeNumber(shop.films.index));
  if (mode != FilmFormMode::New) return field.shown(shop.films.current);
  return NewFilmFormText(shop, field);
}

int FieldOf(FilmDetail detail) {
  switch (detail) {
    case FilmDetail::Number: return kNumber;
    case FilmDetail::Title: return kTitle;
    case FilmDetail::ChargeBand: return kChargeBand;
  }
  // Reached only by a value outside the enumerators; without a default case a compiler can warn
  // when a new FilmDetail is not handled.
  return kNumber;
}

}  // namespace

std::span<const FormField<FilmRecord>> FilmFormFields() { return kFields; }

std::string NewFilmFormText(Shop& shop, const FormField<FilmRecord>& field) {
  if (field.id == kNumber) return Format("%d", LowestFreeNumber(shop.films.index));
  // PrintFilmLabels finds the films added today by comparing the stored date with DateText, so
  // both places must keep the same form of date.
  if (field.id == kDatePurchased) return DateText(shop);
  return field.newText;
}

DialogModel FilmForm(Shop& shop, FilmFormMode mode, std::optional<FilmDetail> atFault) {
  DialogModel form;
  form.resourceId = 800;
  form.caption = mode == FilmFormMode::Amend ? "Amend film" : "NEW FILM";
  for (const Field& field : kFields)
    form.AddField(field.id, field.label, InitialText(shop, field, mode), field.chars, field.capitals).digits =
        field.digits;
  // An amendment hides these two buttons but still adds them, so the list of closing buttons below
  // is the same in every mode.
  form.AddButton(kMultipleButton, "Multiple").visible = mode != FilmFormMode::Amend;
  form.AddButton(kNextButton, "Next").visible = mode != FilmFormMode::Amend;
  form.AddButton(kOkButton, "OK", true);
  form.AddButton(DialogModel::kCancel, "Cancel");
  CloseOnlyWithNumbers(form, EntryRulesOf(shop), NumberFieldRules(kFields), {kMultipleButton, kNextButton, kOkButton});
  // The film on the left, its purchase and hires on the right; the clerk
  // starts at the title, the number being offered.
  form.layout.Rows("Film", {kNumber, kTitle, kCategory, kCertificate, 1105, 1106, 1107, kFormat});
  form.layout.Rows("Purchase and hires", {kChargeBand, kDatePurchased, kCost, 1112, 1113, kLastHireDate}).Beside();
  form.layout.focus = kTitle;
  // Must follow the default focus above, which would otherwise replace the field at fault.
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
    // Cancel and any unlisted result leave before the copying below, so the current film stays as
    // it was.
    default: return FilmFormChoice::Cancel;
  }
  // An Amend or Multiple form opened next shows these values, because InitialText reads the same
  // record.
  TakeFormFields(form, kFields, shop.films.current);
  return choice;
}

}  // namespace ct
