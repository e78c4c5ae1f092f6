#pragma once
// A thin hold on SQLite: a connection, prepared statements kept for reuse, and
// records bound to and read from their columns.

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "compare/RecordColumns.h"

namespace ct::bench {

// Owns one sqlite3_stmt and can be moved but not copied, as a second owner would finalise it
// twice. Move assignment swaps, so the statement held before is finalised when the other object
// dies.
class Statement {
 public:
  Statement() = default;
  Statement(sqlite3* db, std::string_view sql);
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(Statement&& other) noexcept : stmt_(other.stmt_) { other.stmt_ = nullptr; }
  Statement& operator=(Statement&& other) noexcept {
    std::swap(stmt_, other.stmt_);
    return *this;
  }

  Statement& Bind(int index, std::int64_t value) {
    sqlite3_bind_int64(stmt_, index, value);
    return *this;
  }
  // SQLITE_STATIC means SQLite keeps the pointer and makes no copy: the text must stay alive and
  // unchanged until the statement has run or been reset. The same holds for blobs and for the text
  // fields of a bound record.
  Statement& Bind(int index, std::string_view text) {
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    return *this;
  }
  Statement& BindBlob(int index, const void* data, std::size_t size) {
    sqlite3_bind_blob(stmt_, index, data, static_cast<int>(size), SQLITE_STATIC);
    return *this;
  }
  // Binds every column of the record from parameter `first` on.
  template <class Record>
  Statement& BindRecord(int first, const Record& record) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    int index = first;
    for (const Column& column : ColumnsOf<Record>()) BindColumn(index++, column, bytes + column.offset);
    return *this;
  }
  // True while a row is there.
  bool Step();
  void Run();  // steps to the end, for statements without rows
  // Needed after a loop that stops before the last row, and before new values are bound.
  // Parameters not bound again are NULL afterwards.
  void Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }

  std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
  // The view points into SQLite's memory and ends with the next Step or Reset, so copy what must
  // last. NULL reads as empty text.
  std::string_view Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : "";
  }
  std::string_view Blob(int column) const {
    const auto* blob = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
    return blob ? std::string_view(blob, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : "";
  }
  // Every column of the record from result column `first` on.
  template <class Record>
  void ReadRecord(int first, Record& record) const {
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    // Clears padding and the tails of text fields too; ReadColumn counts on it for the closing
    // zero byte.
    std::memset(bytes, 0, sizeof record);
    int index = first;
    for (const Column& column : ColumnsOf<Record>()) ReadColumn(index++, column, bytes + column.offset);
  }

 private:
  void BindColumn(int index, const Column& column, const unsigned char* at);
  void ReadColumn(int index, const Column& column, unsigned char* at) const;
  sqlite3_stmt* stmt_ = nullptr;
};

// The data syncs SQLite has asked for so far (every database is opened through
// a file layer that counts them).
long SqliteSyncs();

class Database {
 public:
  explicit Database(const std::filesystem::path& file);
  // sqlite3_close refuses while statements are still open, so they must be destroyed first.
  // SqliteShop declares db ahead of its statements for this reason to hold: members are destroyed
  // in reverse order.
  ~Database() { sqlite3_close(db_); }
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  void Exec(std::string_view sql);
  Statement Prepare(std::string_view sql) { return Statement(db_, sql); }
  sqlite3* Handle() { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace ct::bench
