#pragma once
// The columns of a record, as the SQLite tables hold them: one column per
// field, one per element of an array field, in record order.

#include <cstddef>
#include <string>
#include <vector>

#include "records/FilmRecord.h"
#include "records/MemberRecord.h"
#include "records/StockRecord.h"

namespace ct::bench {

enum class ColumnType { Int, Float, Text };

struct Column {
  std::string name;
  std::size_t offset = 0;
  ColumnType type = ColumnType::Int;
  std::size_t width = 4;  // bytes in the record
};

template <class Record>
const std::vector<Column>& ColumnsOf();

// "a, b, c" and "?, ?, ?" for the statements.
std::string ColumnList(const std::vector<Column>& columns);
std::string Placeholders(std::size_t count);

}  // namespace ct::bench
