/*
 * Describes the record structs field by field, so that table definitions, statements and the
 * binding and reading of records can work from one list. Each ColumnsOf specialisation fills a
 * Builder with names, byte offsets, types and widths and keeps the result for the life of the
 * program. The order of that list is the contract: ColumnList and the binding and reading loops of
 * Statement walk it the same way, so the n-th name, the n-th parameter and the n-th field stay
 * together.
 */
#include "compare/RecordColumns.h"

#include <string_view>

#include <cstddef>

namespace ct::bench {
namespace {

class Builder {
 public:
  // Int and Float fix the width at 4 bytes, the size Statement copies for these types, so a field
  // listed with them has to be 32 bits wide.
  Builder& Int(std::string_view name, std::size_t offset, int count = 1) {
    return Add(name, offset, ColumnType::Int, 4, count);
  }
  Builder& Float(std::string_view name, std::size_t offset) { return Add(name, offset, ColumnType::Float, 4, 1); }
  Builder& Text(std::string_view name, std::size_t offset, std::size_t width, int count = 1) {
    return Add(name, offset, ColumnType::Text, width, count);
  }
  std::vector<Column> columns;

 private:
  Builder& Add(std::string_view name, std::size_t offset, ColumnType type, std::size_t width, int count) {
    // An array field becomes one column per element, named with its index and placed i widths
    // further on: lastItems with count 10 gives lastItems0 at the field's offset up to lastItems9
    // at offset + 36. A count of 1 leaves the name bare.
    for (int i = 0; i < count; ++i) {
      std::string column(name);
      if (count > 1) column += std::to_string(i);
      columns.push_back({column, offset + static_cast<std::size_t>(i) * width, type, width});
    }
    return *this;
  }
};

// Expands to two arguments of Text, offset and width. An array of texts can't use it, since sizeof
// would give the whole array and not one element.
#define CT_AT(Record, field) offsetof(Record, field), sizeof(Record::field)

}  // namespace

template <>
const std::vector<Column>& ColumnsOf<MemberRecord>() {
  using M = MemberRecord;
  // Built on the first call and then shared, so the returned reference stays valid.
  // OverdueCondition spells out the names onHireFilms0 to onHireFilms9 and onHireDue0 to
  // onHireDue9, so renaming these fields here breaks that SQL.
  static const std::vector<Column> columns = [] {
    Builder b;
    b.Int("number", offsetof(M, number))
        .Text("title", CT_AT(M, title))
        .Text("initial", CT_AT(M, initial))
        .Text("surname", CT_AT(M, surname))
        .Text("road", CT_AT(M, road))
        .Text("area", CT_AT(M, area))
        .Text("town", CT_AT(M, town))
        .Text("postcode", CT_AT(M, postcode))
        .Text("telephone", CT_AT(M, telephone))
        .Int("category", offsetof(M, category))
        .Text("pin", CT_AT(M, pin))
        .Text("comment", CT_AT(M, comment))
        .Text("creditCard", CT_AT(M, creditCard))
        .Text("family1", CT_AT(M, family1))
        .Text("family2", CT_AT(M, family2))
        .Int("totalHired", offsetof(M, totalHired))
        .Text("dateOfBirth", CT_AT(M, dateOfBirth))
        .Text("joinDate", CT_AT(M, joinDate))
        .Text("lastUsed", CT_AT(M, lastUsed))
        .Text("lastReturned", CT_AT(M, lastReturned))
        .Int("lastItems", offsetof(M, lastItems), 10)
        .Float("owed", offsetof(M, owed))
        .Float("transactionTotal", offsetof(M, transactionTotal))
        .Int("transactionOpen", offsetof(M, transactionOpen))
        .Int("onHireFilms", offsetof(M, onHireFilms), 10)
        .Int("reservedInts", offsetof(M, reservedInts), 10)
        .Text("onHireOut", offsetof(M, onHireOut), sizeof(StampText), 10)
        .Text("onHireDue", offsetof(M, onHireDue), sizeof(StampText), 10)
        .Int("hasPicture", offsetof(M, hasPicture));
    return b.columns;
  }();
  return columns;
}

template <>
const std::vector<Column>& ColumnsOf<FilmRecord>() {
  using F = FilmRecord;
  // 17 fields give 19 columns, because lastHiredBy is spread over three.
  static const std::vector<Column> columns = [] {
    Builder b;
    b.Int("number", offsetof(F, number))
        .Text("title", CT_AT(F, title))
        .Text("category", CT_AT(F, category))
        .Text("certificate", CT_AT(F, certificate))
        .Text("supplier", CT_AT(F, supplier))
        .Text("actor", CT_AT(F, actor))
        .Text("director", CT_AT(F, director))
        .Text("format", CT_AT(F, format))
        .Int("chargeBand", offsetof(F, chargeBand))
        .Text("datePurchased", CT_AT(F, datePurchased))
        .Float("cost", offsetof(F, cost))
        .Int("rentalCount", offsetof(F, rentalCount))
        .Float("totalRevenue", offsetof(F, totalRevenue))
        .Text("lastHireDate", CT_AT(F, lastHireDate))
        .Int("onHireTo", offsetof(F, onHireTo))
        .Text("returnDate", CT_AT(F, returnDate))
        .Int("lastHiredBy", offsetof(F, lastHiredBy), 3);
    return b.columns;
  }();
  return columns;
}

template <>
const std::vector<Column>& ColumnsOf<StockRecord>() {
  using S = StockRecord;
  static const std::vector<Column> columns = [] {
    Builder b;
    b.Int("number", offsetof(S, number))
        .Text("description", CT_AT(S, description))
        .Int("quantity", offsetof(S, quantity))
        .Int("reorderQuantity", offsetof(S, reorderQuantity))
        .Float("cost", offsetof(S, cost))
        .Float("price", offsetof(S, price));
    return b.columns;
  }();
  return columns;
}

std::string ColumnList(const std::vector<Column>& columns) {
  std::string list;
  for (const Column& column : columns) {
    // The separator goes in front of every name but the first, so an empty list gives an empty
    // string.
    if (!list.empty()) list += ", ";
    list += column.name;
  }
  return list;
}

std::string Placeholders(std::size_t count) {
  std::string list;
  for (std::size_t i = 0; i < count; ++i) list += i ? ", ?" : "?";
  return list;
}

}  // namespace ct::bench
