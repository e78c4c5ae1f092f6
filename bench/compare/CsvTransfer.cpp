/*
 * Times members and films going out to CSV and back in, ours against the sqlite3 shell, and fails
 * when the row counts disagree. The exports come first because the two CSV files they leave feed
 * what follows: the tables SQLite exports from, and the imports on both sides. Timings and counts
 * gather in one Side per printed row. The scripted counter uses up its answers, so they are queued
 * again before each command.
 */
#include "compare/CsvTransfer.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "compare/CounterUi.h"
#include "compare/Measure.h"
#include "compare/Spawn.h"
#include "compare/Sqlite.h"
#include "core/Clock.h"
#include "films/FilmCsv.h"
#include "members/MemberCsv.h"
#include "shell/StartUpCheck.h"
#include "shop/Shop.h"

namespace ct::bench {
namespace {

namespace fs = std::filesystem;

const ClockReading kToday = MakeReading(14, 6, 2024, 11, 30);

bool Sqlite3Shell(std::vector<std::string> args) {
  args.insert(args.begin(), "sqlite3");
  return Spawn(std::move(args));
}

// Gives -1 when the count yields no row, which no real count can equal in the final comparison.
// The table name is joined into the text because SQL binds values, not names.
long long SqliteRows(const fs::path& db, const char* table) {
  Database database(db);
  Statement count = database.Prepare(std::string("SELECT count(*) FROM ") + table);
  return count.Step() ? count.Int(0) : -1;
}

template <class Record>
void WriteDeletedRecord(const fs::path& file) {
  Record deleted{};
  deleted.number = -1;
  // The temporary stream closes at the end of this statement, so the bytes are out before a Shop
  // opens the file.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(&deleted), sizeof deleted);
}

// A shop with the demo's settings and stock, and no member or film: a record
// file must hold data, so each holds one deleted record.
fs::path EmptyShop(const fs::path& from, const fs::path& to) {
  // Clears the last run's records; copy_file would also throw on a file that is already there.
  fs::remove_all(to);
  fs::create_directories(to);
  for (const char* name : {"ct.cfg", "mans.dat", "resn.dat"}) fs::copy_file(from / name, to / name);
  WriteDeletedRecord<MemberRecord>(to / "member.dat");
  WriteDeletedRecord<FilmRecord>(to / "film.dat");
  return to;
}

struct Side {
  Samples ours, sqlite;
  long long oursRows = 0, sqliteRows = 0;
};

// Medians come in microseconds: 30000 against 20000 prints 30.0, 20.0 and a ratio of 1.50, above 1
// where ours is slower.
void PrintRow(const char* name, const Side& side, const char* what) {
  std::printf("%-16s %10.1f %12.1f %7.2f  %lld %s / %lld rows\n", name, side.ours.Median() / 1000,
              side.sqlite.Median() / 1000, side.ours.Median() / side.sqlite.Median(), side.oursRows, what,
              side.sqliteRows);
}

}  // namespace

int CsvTransferBench(const fs::path& dir) {
  FixedClock clock(kToday);
  CounterUi ui;
  const fs::path work = fs::absolute(dir).parent_path() / (dir.filename().string() + "-csv");
  fs::remove_all(work);
  fs::create_directories(work);
  const fs::path members = work / "members.csv", films = work / "films.csv", db = work / "shop.db";
  // Runs of 2 s stop after the third, at 6 s; runs of 0.1 s go on to the twentieth.
  const Repeats repeats{3, 20, 5.0};
  bool ok = true;

  Shop shop(dir, clock);
  shop.startUpTime = clock.Now();
  if (!StartUpCheck(shop, ui)) return 1;
  const long long liveMembers = shop.members.index.onSystemCount, liveFilms = shop.films.index.onSystemCount;

  // Out: ours from the record files, SQLite's shell from its tables (loaded
  // once from our files, untimed).
  Side exportMembers, exportFilms;
  exportMembers.ours = Measure(repeats, [&](int) {
    ui.answers = {members.string()};
    ExportMembersCsv(shop, ui);
  });
  exportFilms.ours = Measure(repeats, [&](int) {
    ui.answers = {films.string()};
    ExportFilmsCsv(shop, ui);
  });
  fs::remove(db);
  // The command stands before `&& ok`, so an earlier failure cannot short-circuit it away.
  ok = Sqlite3Shell({db.string(), ".import --csv " + members.string() + " members",
                     ".import --csv " + films.string() + " films"}) && ok;
  for (auto [side, table, out] : {std::tuple{&exportMembers, "members", work / "members-sqlite.csv"},
                                  std::tuple{&exportFilms, "films", work / "films-sqlite.csv"}}) {
    side->sqlite = Measure(repeats, [&](int) {
      ok = Sqlite3Shell({"-csv", "-header", db.string(), ".once " + out.string(),
                         std::string("SELECT * FROM ") + table}) && ok;
    });
    side->sqliteRows = SqliteRows(db, table);
  }
  // SQLite's tables were loaded from our files, so matching this count against theirs also checks
  // what the export wrote.
  exportMembers.oursRows = liveMembers;
  exportFilms.oursRows = liveFilms;

  // In: each run into a fresh empty shop, the preview answered with OK; each
  // SQLite run into a fresh empty database.
  Side importMembers, importFilms;
  for (auto [side, file, table, isMembers] : {std::tuple{&importMembers, members, "members", true},
                                            std::tuple{&importFilms, films, "films", false}}) {
    // Looped by hand instead of through Measure, so that building and checking the empty shop
    // stays outside the timing.
    while (!side->ours.Enough(repeats)) {
      Shop empty(EmptyShop(dir, work / "empty"), clock);
      empty.startUpTime = clock.Now();
      if (!StartUpCheck(empty, ui)) return 1;
      ui.answers = {file.string()};
      ui.presses = {1};
      side->ours.Time([&] { isMembers ? ImportMembersCsv(empty, ui) : ImportFilmsCsv(empty, ui); });
      side->oursRows = (isMembers ? empty.members.index : empty.films.index).onSystemCount;
    }
    // The old database has to go: .import into an existing table appends, and takes the header
    // line for a row.
    side->sqlite = Measure(repeats, [&](int) {
      fs::remove(db);
      ok = Sqlite3Shell({db.string(), ".import --csv " + file.string() + " " + table}) && ok;
    });
    // Counted now, since the films' runs delete the database holding the members.
    side->sqliteRows = SqliteRows(db, table);
  }

  std::printf("\n%-16s %10s %12s %7s  %s\n", "command", "ours ms", "sqlite3 ms", "ratio", "rows (ours / SQLite)");
  PrintRow("export_members", exportMembers, "written");
  PrintRow("export_films", exportFilms, "written");
  PrintRow("import_members", importMembers, "stored");
  PrintRow("import_films", importFilms, "stored");
  std::printf("(%.1f MiB and %.1f MiB of CSV; our import checks every row and commits it through the journal, "
              "synced; sqlite3 .import makes TEXT columns and commits once)\n",
              fs::file_size(members) / 1048576.0, fs::file_size(films) / 1048576.0);
  for (const Side* side : {&exportMembers, &exportFilms, &importMembers, &importFilms})
    ok = ok && side->oursRows == side->sqliteRows;
  // The two sides could agree and both be short, so the imports are also held to the source shop's
  // counts.
  ok = ok && importMembers.oursRows == liveMembers && importFilms.oursRows == liveFilms;
  fs::remove_all(work);
  if (!ok) std::fprintf(stderr, "a run did not store or write every row, or the two sides differ\n");
  return ok ? 0 : 1;
}

}  // namespace ct::bench
