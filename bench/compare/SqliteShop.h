#pragma once
// The same shop in SQLite: one table per record file with the columns of the
// record (the slot as row id, deleted records included, as in the file), an
// index on the number and on the surname or title, partial covering indexes
// for what is out (the activity counts, the overdue page), the configuration
// block as one row and the log as a table. WAL, default cache; each operation
// sets the synchronous level that matches what ours syncs.

#include <filesystem>
#include <string>

#include "core/Clock.h"

#include "compare/Sqlite.h"

namespace ct::bench {

// Writes dbFile anew from the record files and the configuration of dataDir.
void LoadSqliteShop(const std::filesystem::path& dataDir, const std::filesystem::path& dbFile);

// The shop's clock and return deadline, for the SQL function overdue_days(due),
// which counts as the program does.
struct OverdueClock {
  ClockReading now{};
  std::string deadline;
};
void RegisterOverdueDays(Database& db, const OverdueClock* clock);

struct SqliteShop {
  SqliteShop(const std::filesystem::path& dbFile, const OverdueClock* clock);

  Database db;
  Statement memberByNumber, filmByNumber;
  Statement firstInRange, allInRange;  // members by surname prefix: ?1 <= surname < ?2
  Statement insertMember, deleteMember, updateMember, updateFilm;
  Statement readConfig, writeConfig, appendLog;
  Statement memberPage, overdueMembers, membersBySurname;
  Statement begin, commit;
};

// The statements of the start-up figures, on a fresh connection each time.
inline constexpr const char* kRecordCountsSql =
    "SELECT count(*), coalesce(sum(number < 1), 0) FROM films;"
    "SELECT count(*), coalesce(sum(number < 1), 0) FROM members;"
    "SELECT count(*), coalesce(sum(number < 0), 0) FROM stock;"
    "SELECT block FROM config WHERE id = 1";
inline constexpr const char* kFilmsOutSql =
    "SELECT count(*), coalesce(sum(overdue_days(returnDate) > 0), 0) FROM films WHERE onHireTo <> 0 AND number > 0";
inline constexpr const char* kActiveMembersSql =
    "SELECT count(*) FROM members WHERE transactionOpen <> 0 AND number > 0";

}  // namespace ct::bench
