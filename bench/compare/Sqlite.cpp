/*
 * Carries records between memory and SQLite columns and counts the syncs SQLite asks for. Opening
 * a database first puts a counting file layer in front of the default one, so files opened from
 * then on add to one shared counter. Statements bind, step and reset, and a reset drops the
 * bindings. An SQLite error in opening, compiling, stepping or executing ends the process with
 * SQLite's message.
 */
#include "compare/Sqlite.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace ct::bench {
namespace {

[[noreturn]] void Die(sqlite3* db, std::string_view what) {
  std::fprintf(stderr, "sqlite: %.*s: %s\n", static_cast<int>(what.size()), what.data(), sqlite3_errmsg(db));
  std::exit(1);
}

// The default file layer with each file's sync counted: for each kind of
// file methods it hands out, a copy that counts, then calls the one it replaces.
long syncs = 0;
sqlite3_vfs counting{};
struct CountedMethods {
  const sqlite3_io_methods* real = nullptr;
  sqlite3_io_methods counted{};
};
std::array<CountedMethods, 8> methods;

int CountedSync(sqlite3_file* file, int flags) {
  // Counted before the real call, so a sync that then fails counts too.
  ++syncs;
  for (const CountedMethods& m : methods)
    if (file->pMethods == &m.counted) return m.real->xSync(file, flags);
  return SQLITE_IOERR_FSYNC;
}

int CountingOpen(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  // The layer below gets its own object, not the copy, whose pAppData no longer holds what that
  // layer put there.
  auto* real = static_cast<sqlite3_vfs*>(vfs->pAppData);
  const int rc = real->xOpen(real, name, file, flags, outFlags);
  if (rc != SQLITE_OK || !file->pMethods) return rc;
  // Slots fill from the front: the first empty one takes a new kind and matches it at once, and
  // later files of that kind share it.
  for (CountedMethods& m : methods) {
    if (!m.real) {
      m.real = file->pMethods;
      m.counted = *m.real;
      m.counted.xSync = CountedSync;
    }
    if (m.real == file->pMethods) {
      file->pMethods = &m.counted;
      break;
    }
  }
  return rc;
}

void InstallCountingVfs() {
  // A second pass would find the counting layer as the default and make it its own real layer, so
  // that an open would call itself without end.
  if (counting.zName) return;
  sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
  counting = *real;
  counting.zName = "counting";
  counting.pAppData = real;
  counting.xOpen = CountingOpen;
  sqlite3_vfs_register(&counting, 1);
}

}  // namespace

long SqliteSyncs() { return syncs; }

Statement::Statement(sqlite3* db, std::string_view sql) {
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) Die(db, sql);
}

bool Statement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) Die(sqlite3_db_handle(stmt_), sqlite3_sql(stmt_));
  return false;
}

void Statement::Run() {
  while (Step()) {
  }
  Reset();
}

void Statement::BindColumn(int index, const Column& column, const unsigned char* at) {
  switch (column.type) {
    case ColumnType::Int: {
      std::int32_t value;
      std::memcpy(&value, at, sizeof value);
      sqlite3_bind_int64(stmt_, index, value);
      break;
    }
    case ColumnType::Float: {
      float value;
      std::memcpy(&value, at, sizeof value);
      sqlite3_bind_double(stmt_, index, value);
      break;
    }
    case ColumnType::Text: {
      const auto* text = reinterpret_cast<const char*>(at);
      // Bound without a copy, so the record must stay unchanged until the reset or a new binding.
      // strnlen stops at the width when no zero byte ends the text.
      sqlite3_bind_text(stmt_, index, text, static_cast<int>(strnlen(text, column.width)), SQLITE_STATIC);
      break;
    }
  }
}

void Statement::ReadColumn(int index, const Column& column, unsigned char* at) const {
  switch (column.type) {
    case ColumnType::Int: {
      const auto value = static_cast<std::int32_t>(sqlite3_column_int64(stmt_, index));
      std::memcpy(at, &value, sizeof value);
      break;
    }
    case ColumnType::Float: {
      const auto value = static_cast<float>(sqlite3_column_double(stmt_, index));
      std::memcpy(at, &value, sizeof value);
      break;
    }
    case ColumnType::Text: {
      const std::string_view text = Text(index);
      // ReadRecord has zeroed the record, so stopping one byte short leaves a closing zero: a
      // width of 20 takes at most 19 bytes.
      std::memcpy(at, text.data(), std::min(text.size(), column.width - 1));
      break;
    }
  }
}

Database::Database(const std::filesystem::path& file) {
  InstallCountingVfs();
  if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) Die(db_, file.string());
}

void Database::Exec(std::string_view sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &error) != SQLITE_OK) Die(db_, sql);
}

}  // namespace ct::bench
