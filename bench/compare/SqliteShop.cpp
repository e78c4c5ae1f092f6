/*
 * Builds the SQLite database from the shop's data files and prepares the statements that work on
 * it. The SQL for the record tables is generated from ColumnsOf, so tables, inserts, updates and
 * selects agree with the order in which Statement binds and reads a record. LoadSqliteShop comes
 * first and writes the file; a SqliteShop then opens it, registers overdue_days on its own
 * connection and prepares its statements.
 */
#include "compare/SqliteShop.h"

#include "core/FixedText.h"
#include "records/ReservationDay.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/FixedText.h"
#include "records/ConfigBlock.h"
#include "core/Calendar.h"

namespace ct::bench {
namespace {

namespace fs = std::filesystem;

template <class Record>
std::string CreateTable(const char* table) {
  // An INTEGER PRIMARY KEY is the row id itself. InsertSql leaves slot out, so SQLite numbers the
  // rows in the order they arrive, from 1: the first record in the file gets slot 1.
  std::string sql = std::string("CREATE TABLE ") + table + " (slot INTEGER PRIMARY KEY";
  for (const Column& column : ColumnsOf<Record>()) {
    sql += ", " + column.name;
    sql += column.type == ColumnType::Text ? " TEXT" : column.type == ColumnType::Int ? " INTEGER" : " REAL";
  }
  return sql + ");";
}

template <class Record>
std::string InsertSql(const char* table) {
  const auto& columns = ColumnsOf<Record>();
  return std::string("INSERT INTO ") + table + " (" + ColumnList(columns) + ") VALUES (" +
         Placeholders(columns.size()) + ")";
}

template <class Record>
std::string UpdateSql(const char* table) {
  // The record's columns come first and the key last, the order in which Update binds them.
  std::string sql = std::string("UPDATE ") + table + " SET ";
  const auto& columns = ColumnsOf<Record>();
  for (std::size_t i = 0; i < columns.size(); ++i) sql += (i ? ", " : "") + columns[i].name + " = ?";
  return sql + " WHERE number = ?";
}

template <class Record>
std::string SelectSql(const char* table, const char* where) {
  return std::string("SELECT ") + ColumnList(ColumnsOf<Record>()) + " FROM " + table + " " + where;
}

// Slot order, so the row ids are the slots.
template <class Record>
void LoadTable(Database& db, const fs::path& file, const char* table) {
  db.Exec(CreateTable<Record>(table));
  Statement insert = db.Prepare(InsertSql<Record>(table));
  std::ifstream in(file, std::ios::binary);
  Record record;
  // Stops at the end of the file, and a last piece shorter than a record is not loaded. The
  // binding points into `record`, which is why Run has to finish before the next read overwrites
  // it.
  while (in.read(reinterpret_cast<char*>(&record), sizeof record)) {
    insert.BindRecord(1, record);
    insert.Run();
  }
}

// Any item on hire whose due stamp has passed.
std::string OverdueCondition() {
  // The outer brackets keep the ten OR terms together when the caller joins them to other
  // conditions with AND. The first term reads (onHireFilms0 <> 0 AND overdue_days(onHireDue0) >
  // 0).
  std::string sql = "(";
  for (int i = 0; i < 10; ++i)
    sql += (i ? " OR " : "") + Format("(onHireFilms%d <> 0 AND overdue_days(onHireDue%d) > 0)", i, i);
  return sql + ")";
}

}  // namespace

// Replaces any earlier database file. All rows go in under one transaction, which spares a commit
// per insert. The synchronous setting stands ahead of BEGIN because SQLite does not let it change
// inside a transaction.
void LoadSqliteShop(const fs::path& dataDir, const fs::path& dbFile) {
  fs::remove(dbFile);
  Database db(dbFile);
  db.Exec("PRAGMA synchronous = OFF; BEGIN");
  LoadTable<MemberRecord>(db, dataDir / "member.dat", "members");
  LoadTable<FilmRecord>(db, dataDir / "film.dat", "films");
  LoadTable<StockRecord>(db, dataDir / "mans.dat", "stock");
  db.Exec("CREATE TABLE config (id INTEGER PRIMARY KEY, block BLOB)");
  db.Exec("CREATE TABLE log (id INTEGER PRIMARY KEY, entry TEXT)");
  std::ifstream in(dataDir / "ct.cfg", std::ios::binary);
  // The configuration file is stored byte for byte as row 1, the row readConfig and writeConfig
  // name.
  const std::string block((std::istreambuf_iterator<char>(in)), {});
  db.Prepare("INSERT INTO config VALUES (1, ?)").BindBlob(1, block.data(), block.size()).Run();
  // The reservation book as one row per reservation, keyed by day and slot.
  db.Exec("CREATE TABLE reservations (day INTEGER, slot INTEGER, member TEXT, film TEXT, PRIMARY KEY (day, slot)) "
          "WITHOUT ROWID");
  {
    std::ifstream book(dataDir / "resn.dat", std::ios::binary);
    Statement insert = db.Prepare("INSERT INTO reservations VALUES (?, ?, ?, ?)");
    ReservationDay record;
    // The day is the position of the record in the file, from 0. Free slots get no row, and
    // occupied ones keep their slot number.
    for (int day = 0; book.read(reinterpret_cast<char*>(&record), sizeof record); ++day)
      for (int slot = 0; slot < ReservationDay::kSlots; ++slot)
        if (record.slotState[slot] == ReservationDay::kOccupied)
          insert.Bind(1, day).Bind(2, slot).Bind(3, TextOf(record.memberText[slot])).Bind(4, TextOf(record.filmText[slot])).Run();
  }
  // The indexes are made once the rows are in, which is cheaper than keeping them up to date
  // during the inserts. A partial index serves only queries that repeat its condition, so a query
  // on what is out must contain onHireTo <> 0 or transactionOpen <> 0. COMMIT must precede the
  // switch to WAL, which SQLite refuses inside a transaction.
  db.Exec("CREATE INDEX members_number ON members (number);"
          "CREATE INDEX members_surname ON members (surname);"
          "CREATE INDEX films_number ON films (number);"
          "CREATE INDEX films_title ON films (title);"
          "CREATE INDEX stock_number ON stock (number);"
          "CREATE INDEX films_category ON films (category, number);"
          // Partial covering indexes for the activity counts and the overdue
          // page, which look only at what is out.
          "CREATE INDEX films_out ON films (onHireTo, number, returnDate) WHERE onHireTo <> 0;"
          "CREATE INDEX members_open ON members (number, transactionOpen) WHERE transactionOpen <> 0;"
          "COMMIT;"
          "ANALYZE;"
          "PRAGMA journal_mode = WAL");
}

// SQLite keeps the pointer, not a copy, so the clock must outlive the connection, and a later
// change to it shows in later queries. As the function is declared deterministic, the clock must
// not change while a statement is running.
void RegisterOverdueDays(Database& db, const OverdueClock* clock) {
  const auto overdueDays = [](sqlite3_context* context, int, sqlite3_value** args) {
    const auto* clock = static_cast<const OverdueClock*>(sqlite3_user_data(context));
    const auto* due = reinterpret_cast<const char*>(sqlite3_value_text(args[0]));
    // A NULL due date is passed on as an empty text.
    sqlite3_result_int(context, OverdueDaysAt(clock->now, clock->deadline, due ? due : ""));
  };
  sqlite3_create_function(db.Handle(), "overdue_days", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                          const_cast<OverdueClock*>(clock), overdueDays, nullptr, nullptr);
}

SqliteShop::SqliteShop(const fs::path& dbFile, const OverdueClock* clock) : db(dbFile) {
  // Has to come before the statements: SQLite looks up overdue_days while preparing overdueMembers
  // and would fail there without it.
  RegisterOverdueDays(db, clock);
  db.Exec("PRAGMA journal_mode = WAL");
  memberByNumber = db.Prepare(SelectSql<MemberRecord>("members", "WHERE number = ?"));
  filmByNumber = db.Prepare(SelectSql<FilmRecord>("films", "WHERE number = ?"));
  firstInRange = db.Prepare(SelectSql<MemberRecord>("members", "WHERE surname >= ? AND surname < ? LIMIT 1"));
  allInRange = db.Prepare(SelectSql<MemberRecord>("members", "WHERE surname >= ? AND surname < ?"));
  insertMember = db.Prepare(InsertSql<MemberRecord>("members"));
  deleteMember = db.Prepare("DELETE FROM members WHERE number = ?");
  updateMember = db.Prepare(UpdateSql<MemberRecord>("members"));
  updateFilm = db.Prepare(UpdateSql<FilmRecord>("films"));
  readConfig = db.Prepare("SELECT block FROM config WHERE id = 1");
  writeConfig = db.Prepare("UPDATE config SET block = ? WHERE id = 1");
  appendLog = db.Prepare("INSERT INTO log (entry) VALUES (?)");
  memberPage = db.Prepare("SELECT number, surname, title, initial, road FROM members WHERE number >= ? "
                          "ORDER BY number LIMIT 13");
  // INDEXED BY makes preparing fail if members_open can't be used, so the query can't quietly turn
  // into a scan of the whole table. The index starts with number, which also gives the order
  // without a sort.
  overdueMembers = db.Prepare(SelectSql<MemberRecord>(
      "members", ("INDEXED BY members_open WHERE number >= 1 AND transactionOpen <> 0 AND " + OverdueCondition() +
                  " ORDER BY number").c_str()));
  membersBySurname =
      db.Prepare("SELECT number, surname, title, initial, road FROM members WHERE number > 0 ORDER BY surname");
  begin = db.Prepare("BEGIN");
  commit = db.Prepare("COMMIT");
}

}  // namespace ct::bench
