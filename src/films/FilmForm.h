#pragma once
// The NEW FILM form (dialog 800): a blank form for a new film, the current
// film under the next free number for another copy, or the current film as it
// stands for an amendment.

#include <optional>
#include <span>
#include <string>

#include "films/FilmChecks.h"
#include "platform/FormFields.h"
#include "records/FilmRecord.h"

namespace ct {

struct Shop;
struct DialogModel;
class Ui;

// The form's fields other commands name, by control id.
namespace film_form {
inline constexpr int kNumber = 1101;
inline constexpr int kTitle = 1102;
inline constexpr int kCategory = 1103;
inline constexpr int kCertificate = 1104;
inline constexpr int kFormat = 1108;
inline constexpr int kChargeBand = 1109;
inline constexpr int kDatePurchased = 1110;
inline constexpr int kCost = 1111;
inline constexpr int kLastHireDate = 1114;
}  // namespace film_form

enum class FilmFormMode {
  New,       // blank, the lowest free number offered
  Multiple,  // the current film's details under the lowest free number
  Amend,     // "Amend film": the current film, number included; no Multiple or Next
};

// The button that closed the form.
enum class FilmFormChoice { Cancel, Ok, Next, Multiple };

// The form's fields in the order it shows them.
std::span<const FormField<FilmRecord>> FilmFormFields();

// What the blank form shows in the field: the lowest free number, today's
// date, or the field's own first text.
std::string NewFilmFormText(Shop& shop, const FormField<FilmRecord>& field);

// The form as it opens; one coming back after a refused check opens on the
// field at fault.
DialogModel FilmForm(Shop& shop, FilmFormMode mode, std::optional<FilmDetail> atFault = std::nullopt);

// Every close but Cancel copies all fields into the current film.
FilmFormChoice RunFilmForm(Shop& shop, Ui& ui, FilmFormMode mode, std::optional<FilmDetail> atFault = std::nullopt);

}  // namespace ct
