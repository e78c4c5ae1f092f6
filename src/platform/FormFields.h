#pragma once
// The entry fields of a record's form, each bound to one field of the record:
// how the record's value is shown in it and how the typed text is taken back.
// Text fields keep what was typed (cut to the field's width); number fields
// read it as a decimal number, amount fields as money; by the original rules
// text that is no number gives 0, and careful entry refuses it first.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "platform/CarefulNumbers.h"
#include "platform/DialogModel.h"

namespace ct {

// What a field's text stands for.
enum class FieldValue { Text, Number, Amount };

template <class Record>
struct FormField {
  int id;
  const char* label;
  int chars;           // the most characters the field takes
  bool capitals;       // letters become capitals while typing
  const char* newText; // what a blank form shows
  std::string (*shown)(const Record&);
  void (*take)(Record&, std::string_view);
  bool digits = false;  // a number: the window sizes the field by its widest digit
  FieldValue value = FieldValue::Text;
  // The text a file is given, which reads back as exactly the value; none:
  // the text shown.
  std::string (*written)(const Record&) = nullptr;
};

namespace form_fields {
template <class Pointer>
struct ClassOf;
template <class Class, class Member>
struct ClassOf<Member Class::*> {
  using type = Class;
};
template <auto Field>
using RecordOf = typename ClassOf<decltype(Field)>::type;
}  // namespace form_fields

template <auto Field>
constexpr FormField<form_fields::RecordOf<Field>> TextField(int id, const char* label, int chars,
                                                             const char* newText = "", bool capitals = true) {
  using Record = form_fields::RecordOf<Field>;
  return {id, label, chars, capitals, newText,
          [](const Record& r) { return std::string(TextOf(r.*Field)); },
          [](Record& r, std::string_view text) { SetText(r.*Field, text); }};
}

template <auto Field>
constexpr FormField<form_fields::RecordOf<Field>> NumberField(int id, const char* label, int chars,
                                                               const char* newText = "", bool capitals = true) {
  using Record = form_fields::RecordOf<Field>;
  return {id, label, chars, capitals, newText,
          [](const Record& r) { return Format("%d", static_cast<int>(r.*Field)); },
          [](Record& r, std::string_view text) { r.*Field = ParseDecimal(text); }, true, FieldValue::Number};
}

template <auto Field>
constexpr FormField<form_fields::RecordOf<Field>> AmountField(int id, const char* label, int chars,
                                                               const char* newText = "", bool capitals = true) {
  using Record = form_fields::RecordOf<Field>;
  return {id, label, chars, capitals, newText,
          [](const Record& r) { return Format("%.2f", static_cast<double>(r.*Field)); },
          [](Record& r, std::string_view text) { r.*Field = ParseAmount(text); }, true, FieldValue::Amount,
          [](const Record& r) { return ExactAmountText(r.*Field); }};
}

// The number and amount fields, as careful entry checks them; the text a
// blank form shows for no number ("None", or nothing) stands as it is.
template <class Record, std::size_t N>
std::vector<NumberFieldRule> NumberFieldRules(const FormField<Record> (&fields)[N]) {
  std::vector<NumberFieldRule> rules;
  for (const FormField<Record>& field : fields)
    if (field.digits)
      rules.push_back({field.id, field.value == FieldValue::Amount ? NumberKind::Amount : NumberKind::Whole, Signs::Allowed,
                       std::string(field.newText)});
  return rules;
}

// Every field's text into the record.
template <class Record, std::size_t N>
void TakeFormFields(const DialogModel& form, const FormField<Record> (&fields)[N], Record& record) {
  for (const FormField<Record>& field : fields) field.take(record, form.Text(field.id));
}

}  // namespace ct
