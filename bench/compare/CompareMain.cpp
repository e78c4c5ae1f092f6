// The shop's operations side by side with SQLite on the same generated data,
// and the start-up against a plain read of the files.
//
//   compare_bench SIZE WORKDIR [PROGRAM]  the whole comparison (S, M, L; T tiny);
//                                         PROGRAM, the cinetrove binary, adds
//                                         its start and exit in a process
//   compare_bench SIZE WORKDIR --startup  one start-up check, then its peak RSS
//   compare_bench SIZE WORKDIR --files    the backup and the export beside cp
//   compare_bench SIZE WORKDIR --csv      the CSV export and import beside sqlite3's
//   compare_bench T WORKDIR --smoke       generator and one round of everything
//   compare_bench SIZE WORKDIR --startup-loop  3000 start-up checks, for a profiler
//   compare_bench SIZE WORKDIR --list-loop  the first pages of the overdue and
//                                           category lists 20000 times each, likewise
//
// Every row runs both sides once more outside the timing and prints what each
// found (records, matches, rows); the benchmark fails when they differ.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "compare/CounterUi.h"
#include "compare/CsvTransfer.h"
#include "compare/FileCopies.h"
#include "compare/Measure.h"
#include "compare/ShopSizes.h"
#include "compare/SqliteCounter.h"
#include "compare/SqliteShop.h"
#include "core/FixedText.h"
#include "data/NameSearch.h"
#include "data/RecordDeletion.h"
#include "data/RecordStore.h"
#include "records/ShopFiles.h"
#include "shell/StartUpCheck.h"
#include "lists/AlphabeticalFile.h"
#include "reservations/ReservationFile.h"
#include "reservations/ReservationChanges.h"
#include "stock/StockFile.h"
#include "stock/StockSale.h"
#include "lists/FilmLists.h"
#include "lists/MemberLists.h"
#include "rental/Rental.h"
#include "rental/RentalDialog.h"
#include "returns/ReturnHistory.h"
#include "returns/Returns.h"
#include "shop/Shop.h"

namespace ct::bench {
namespace {

namespace fs = std::filesystem;

// The kept shop is dated by this when it is generated. After a change here the old shop
// directories in the work directory stay in use until they are deleted, and the log entry text of
// the stock sale has to be changed to match.
const ClockReading kToday = MakeReading(14, 6, 2024, 11, 30);
constexpr const char* kRecordFiles[] = {"film.dat", "member.dat", "mans.dat", "ct.cfg"};

// The generated shop is kept between runs; every run works on a fresh copy.
fs::path FreshShop(const fs::path& work, const std::string& size, const DemoSize& demo) {
  const fs::path pristine = work / ("shop-" + size);
  // The configuration file stands for a whole shop. Without it, whatever the directory holds is
  // thrown away and generated again.
  if (!fs::exists(pristine / "ct.cfg")) {
    std::printf("generating the %s shop (%d members, %d films) in %s\n", size.c_str(), demo.members, demo.films,
                pristine.c_str());
    std::string error;
    fs::remove_all(pristine);
    if (!CreateDemoShop(pristine, demo, kToday, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      std::exit(1);
    }
  }
  const fs::path run = work / ("run-" + size);
  // Removes what an earlier run left, including its database and script. The copy has no options,
  // so it takes the files directly in the directory and does not go down into subdirectories.
  fs::remove_all(run);
  fs::copy(pristine, run);
  return run;
}

bool StartShop(Shop& shop, Ui& ui) {
  // Set before the check runs. The shops in this program are started through here, so both steps
  // stay together.
  shop.startUpTime = shop.clock->Now();
  return StartUpCheck(shop, ui);
}

// What `cat FILE > /dev/null` does: read(2) in 128 KiB pieces into a
// page-aligned buffer (as cat's own).
std::int64_t ReadFilesRaw(const fs::path& dir) {
  // Allocated on the first call and kept for the life of the process, so later reads are not
  // charged for it.
  static char* const buffer = [] {
    void* p = nullptr;
    if (::posix_memalign(&p, 4096, 128 * 1024) != 0) std::abort();
    return static_cast<char*>(p);
  }();
  std::int64_t bytes = 0;
  for (const char* name : kRecordFiles) {
    const int fd = ::open((dir / name).c_str(), O_RDONLY);
    // Ends at 0, the end of the file, or at a negative result. A file that did not open adds no
    // bytes, since the first read on descriptor -1 fails.
    for (ssize_t got; (got = ::read(fd, buffer, 128 * 1024)) > 0;) bytes += got;
    ::close(fd);
  }
  return bytes;
}

// What each side found in its check run: compared, and printed.
using Found = std::string;

struct Row {
  std::string name;
  // Median times in microseconds. A zero for SQLite means the row has no peer: PrintTable then
  // shows dashes and does not compare what was found.
  double ours = 0, sqlite = 0;
  Found oursFound, sqliteFound;
  std::string sync;  // what each side waits for on the disk
  std::string note;  // instead of a ratio: why there is none
};

// The two last lists run in parallel: items[k] holds the films for renters[k].
struct Candidates {
  std::vector<std::int32_t> members, films;       // live numbers, shuffled
  std::vector<std::int32_t> renters;              // owe nothing, no films out, card in order
  std::vector<std::array<std::int32_t, 3>> items;  // three free films for each renter
};

Candidates FindCandidates(Shop& shop, Ui& ui) {
  Candidates c;
  for (const IndexPair& p : shop.members.index.pairs)
    if (IsLiveNumber(p.number)) c.members.push_back(p.number);
  for (const IndexPair& p : shop.films.index.pairs)
    if (IsLiveNumber(p.number)) c.films.push_back(p.number);
  // A fixed seed, so that runs on the same shop measure the same members and films in the same
  // order.
  std::mt19937 random(7);
  std::shuffle(c.members.begin(), c.members.end(), random);
  std::shuffle(c.films.begin(), c.films.end(), random);
  constexpr std::size_t kRenters = 40;
  for (std::size_t i = 0; i < c.members.size() && c.renters.size() < kRenters; ++i) {
    // The lookup leaves the record in shop.members.current, which the next lines read.
    FindMember(shop, ui, c.members[i], false);
    const MemberRecord& m = shop.members.current;
    if (m.owed == 0 && m.transactionOpen == 0 && m.category == 1 && !HoldsAnyFilm(m)) c.renters.push_back(m.number);
  }
  // Carried on from renter to renter, so no film is promised twice; 40 renters need 120 free
  // films. If the first film is in, the second out and the next two in, the renter gets the first,
  // third and fourth, and the next renter starts at the fifth.
  std::size_t next = 0;
  for (std::size_t r = 0; r < c.renters.size(); ++r) {
    std::array<std::int32_t, 3> three{};
    for (int k = 0; k < 3 && next < c.films.size(); ++next) {
      FindFilm(shop, ui, c.films[next], false);
      if (shop.films.current.onHireTo == 0) three[static_cast<std::size_t>(k++)] = c.films[next];
    }
    c.items.push_back(three);
  }
  return c;
}


// True when every row's two sides found the same.
bool PrintTable(const std::vector<Row>& rows) {
  bool same = true;
  std::printf("\n%-24s %12s %12s %7s  %-26s %-26s %s\n", "name", "ours_us", "sqlite_us", "ratio", "ours_found",
              "sqlite_found", "sync (ours / SQLite)");
  for (const Row& row : rows) {
    const bool peer = row.sqlite > 0;
    // A row without a peer counts as a match, so it cannot make the run fail. The others are
    // compared as text, which is why both sides must format their findings alike.
    const bool match = !peer || row.oursFound == row.sqliteFound;
    same = same && match;
    char ratio[32];
    std::snprintf(ratio, sizeof ratio, "%.2f", peer ? row.ours / row.sqlite : 0.0);
    std::printf("%-24s %12s %12s %7s  %-26s %-26s %s%s%s\n", row.name.c_str(),
                row.ours > 0 ? Format("%.1f", row.ours).c_str() : "-",
                peer ? Format("%.1f", row.sqlite).c_str() : "-", peer ? ratio : "-", row.oursFound.c_str(),
                peer ? row.sqliteFound.c_str() : "-", row.sync.c_str(), row.note.empty() ? "" : row.note.c_str(),
                match ? "" : "   <- MISMATCH");
  }
  return same;
}

// The highest resident memory so far, which Linux gives in KiB. It does not fall when memory is
// freed, so the start-up is measured in a mode of its own, without the other work.
long PeakRssKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

int StartUpOnly(const fs::path& dir) {
  FixedClock clock(kToday);
  CounterUi ui;
  // Read before the shop exists, to show how much of the peak was there already. A run that first
  // had to generate the shop has that work in this figure too.
  const long before = PeakRssKiB();
  Shop shop(dir, clock);
  if (!StartShop(shop, ui)) return 1;
  std::printf("startup_peak_rss_kib %ld (before the check %ld)\n", PeakRssKiB(), before);
  return 0;
}

// The program itself, headless: start, then exit, in a process of its own,
// on the shop as it stands. Gives the median wall time in microseconds, or a
// negative number when a run did not end with status 0.
double TimeProgram(const std::string& program, const fs::path& dir, int runs) {
  const fs::path script = dir / "start-exit.script";
  // Today's reservations, when there are any, are listed first: the clerk
  // closes the list.
  auto writeScript = [&](bool closeList) {
    std::FILE* f = std::fopen(script.c_str(), "w");
    // Writes "clock 14/06/2024 11:30", "start", "cancel" when a list is to be closed, and "exit",
    // one to a line. The program thus sees the same day as the shop's data.
    std::fprintf(f, "clock %02d/%02d/%04d %02d:%02d\nstart\n%sexit\n", kToday.day, kToday.month, kToday.year,
                 kToday.hour, kToday.minute, closeList ? "cancel\n" : "");
    std::fclose(f);
  };
  auto run = [&] {
    // Stays -1 when the process cannot be spawned. That value does not read as a normal exit, so
    // the run counts as failed.
    int status = -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Output goes to /dev/null, so the speed of a terminal or pipe does not enter the time.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // Named strings, because argv points into them until the spawn has returned.
    const std::string data = dir.string(), file = script.string();
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("--data"), const_cast<char*>(data.c_str()),
                    const_cast<char*>("--script"), const_cast<char*>(file.c_str()), nullptr};
    pid_t pid = 0;
    // Waiting here makes one call of run cover the whole life of the process, from spawn to exit.
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) == 0) waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  };
  // Tries the script with the extra answer first, then the one without. Whichever ends with status
  // 0 stays on disk for the timed runs; this trial is not timed itself.
  writeScript(true);
  if (!run()) {
    writeScript(false);
    if (!run()) return -1;
  }
  Samples samples;
  for (int i = 0; i < runs; ++i) {
    bool ok = false;
    samples.Time([&] { ok = run(); });
    // One failed run discards the samples taken so far, since a median over partly failed starts
    // would mean nothing.
    if (!ok) return -1;
  }
  return samples.Median();
}

std::string ActivityText(const ActivityFigures& a) {
  // The order active/out/overdue must stay the same as in SqlActivity, because the two texts are
  // compared.
  return Format("%d/%d/%d", a.activeMembers, a.filmsOnLoan, a.overdueCount);
}

// Active members, films out and overdue films by the two counting statements.
std::string SqlActivity(Statement& filmsOut, Statement& active) {
  filmsOut.Step();
  const auto out = filmsOut.Int(0), overdue = filmsOut.Int(1);
  // Reset after the columns are read, so that the caller's prepared statement can be stepped again
  // in the next round.
  filmsOut.Reset();
  active.Step();
  const auto members = active.Int(0);
  active.Reset();
  return Format("%lld/%lld/%lld", static_cast<long long>(members), static_cast<long long>(out),
                static_cast<long long>(overdue));
}

// Opens the database afresh, counts the records of each table and reads the
// configuration, as a start-up on SQLite would; gives slots and deleted ones.
std::string SqlStartUp(const fs::path& dbFile, const OverdueClock& clock, std::string* activity) {
  Database db(dbFile);
  long long slots = 0, deleted = 0;
  const char* sqlText = kRecordCountsSql;
  while (*sqlText) {
    sqlite3_stmt* statement = nullptr;
    // Compiles one statement and moves sqlText on to the next, so the loop works through the whole
    // text. A null statement means that only blanks or a comment were left.
    sqlite3_prepare_v2(db.Handle(), sqlText, -1, &statement, &sqlText);
    if (!statement) break;
    while (sqlite3_step(statement) == SQLITE_ROW)
      if (sqlite3_column_count(statement) == 2) {
        slots += sqlite3_column_int64(statement, 0);
        deleted += sqlite3_column_int64(statement, 1);
      }
    sqlite3_finalize(statement);
  }
  if (activity) {
    // SQLite resolves function names while preparing and keeps added functions per connection, so
    // this comes before the two statements, on each newly opened database.
    RegisterOverdueDays(db, &clock);
    Statement filmsOut = db.Prepare(kFilmsOutSql), active = db.Prepare(kActiveMembersSql);
    *activity = SqlActivity(filmsOut, active);
  }
  return Format("%lld slots, %lld del", slots, deleted);
}

std::string OursStartUp(const fs::path& dir, const Clock& clock, Ui& ui, std::string* activity) {
  Shop fresh(dir, clock);
  if (!StartShop(fresh, ui)) return "failed";
  if (activity) {
    StartUpActivityCounts(fresh);
    *activity = ActivityText(fresh.activity);
  }
  const RecordIndex* indexes[] = {&fresh.films.index, &fresh.members.index, &fresh.stock.index};
  long long slots = 0, deleted = 0;
  for (const RecordIndex* index : indexes) {
    slots += index->recordCount;
    deleted += index->deletedCount;
  }
  return Format("%lld slots, %lld del", slots, deleted);
}

int Compare(const fs::path& dir, const Repeats& quick, const Repeats& slow, const Repeats& startUp,
            const std::string& program) {
  FixedClock clock(kToday);
  CounterUi ui;
  std::vector<Row> rows;
  auto add = [&](std::string name, const Samples& ours, const Samples& sqlite, Found oursFound, Found sqliteFound,
                 std::string sync) {
    rows.push_back({std::move(name), ours.Median(), sqlite.Count() ? sqlite.Median() : 0, std::move(oursFound),
                    std::move(sqliteFound), std::move(sync), ""});
  };
  // Every change of ours is a unit whose journal record is synced
  // (docs/durability.md); SQLite then waits for the disk at every commit
  // too. The syncs each side asked for, per command.
  auto synced = [](const Samples& ours, const Samples& sqlite) {
    return Format("%.2g / %.2g", ours.SyncsPerRun(), sqlite.SyncsPerRun());
  };

  // The program first, on the shop as generated.
  const double programUs = program.empty() ? 0 : TimeProgram(program, dir, slow.least < 5 ? 1 : 11);

  std::printf("loading SQLite from the files...\n");
  LoadSqliteShop(dir, dir / "shop.db");
  Shop shop(dir, clock);
  if (!StartShop(shop, ui)) return 1;
  OverdueClock overdueClock{kToday, std::string(TextOf(shop.config.returnDeadline))};
  SqliteShop sql(dir / "shop.db", &overdueClock);
  const Candidates c = FindCandidates(shop, ui);

  // Start-up: the check on a fresh shop state, against a plain read of the
  // same files and against SQLite opening the database, counting and reading
  // the configuration. The activity count that follows it has a row of its
  // own; the found column shows both.
  // The check and the raw read in turns, as their ratio is a goal.
  const auto [raw, oursStart] = MeasureInTurns(
      startUp, [&](int) { ReadFilesRaw(dir); }, [&](int) { OursStartUp(dir, clock, ui, nullptr); });
  const Samples sqlStart = Measure(slow, [&](int) { SqlStartUp(dir / "shop.db", overdueClock, nullptr); });
  std::string oursActivity, sqlActivity;
  const Found oursSlots = OursStartUp(dir, clock, ui, &oursActivity);
  const Found sqlSlots = SqlStartUp(dir / "shop.db", overdueClock, &sqlActivity);
  add("startup_check", oursStart, sqlStart, oursSlots + " " + oursActivity, sqlSlots + " " + sqlActivity, "-");
  rows.push_back({"raw_read_of_the_files", raw.Median(), 0, Format("%lld bytes", static_cast<long long>(ReadFilesRaw(dir))),
                  "", "-", ""});
  {
    Statement filmsOut = sql.db.Prepare(kFilmsOutSql), active = sql.db.Prepare(kActiveMembersSql);
    // Both counts come from the facts the start-up's pass gathered and the
    // commands keep; the status's also reads the last record of each file.
    Shop started(dir, clock);
    StartShop(started, ui);
    StartUpActivityCounts(started);
    add("activity_counts_startup", Measure(quick, [&](int) { StartUpActivityCounts(started); }),
        Measure(quick, [&](int) { SqlActivity(filmsOut, active); }), ActivityText(started.activity),
        SqlActivity(filmsOut, active), "-");
    rows.back().note = "  (ours: no read, folded into startup_check)";
    add("activity_counts_status", Measure(quick, [&](int) { ActivityCounts(shop, ui); }),
        Measure(quick, [&](int) { SqlActivity(filmsOut, active); }),
        (ActivityCounts(shop, ui), ActivityText(shop.activity)), SqlActivity(filmsOut, active), "-");
  }

  auto nth = [](const std::vector<std::int32_t>& v, int i) { return v[static_cast<std::size_t>(i) % v.size()]; };
  constexpr int kChecked = 100;  // lookups compared
  {
    int oursMembers = 0, sqlMembers = 0, oursFilms = 0, sqlFilms = 0;
    for (int i = 0; i < kChecked; ++i) {
      oursMembers += FindMember(shop, ui, nth(c.members, i), false) != 0;
      sqlMembers += SqlMember(sql, nth(c.members, i)).number == nth(c.members, i);
      oursFilms += FindFilm(shop, ui, nth(c.films, i), false) != 0;
      sqlFilms += SqlFilm(sql, nth(c.films, i)).number == nth(c.films, i);
    }
    add("member_lookup", Measure(quick, [&](int i) { FindMember(shop, ui, nth(c.members, i), false); }),
        Measure(quick, [&](int i) { SqlMember(sql, nth(c.members, i)); }), Format("%d of %d", oursMembers, kChecked),
        Format("%d of %d", sqlMembers, kChecked), "-");
    add("film_lookup", Measure(quick, [&](int i) { FindFilm(shop, ui, nth(c.films, i), false); }),
        Measure(quick, [&](int i) { SqlFilm(sql, nth(c.films, i)); }), Format("%d of %d", oursFilms, kChecked),
        Format("%d of %d", sqlFilms, kChecked), "-");
  }

  for (const char* prefix : {"SM", "SMIT"}) {
    for (const bool all : {false, true}) {
      const Repeats& r = all ? slow : quick;
      auto ours = [&] {
        NameSearch<MemberRecord> search(shop, shop.members, prefix);
        int found = 0;
        while (search.Next(ui)) {
          ++found;
          if (!all) break;
        }
        return found;
      };
      const int oursFound = ours(), sqlFound = SqlSurnameSearch(sql, prefix, all);
      add(Format("search_%s_%s", prefix, all ? "all" : "first"), Measure(r, [&](int) { ours(); }),
          Measure(r, [&](int) { SqlSurnameSearch(sql, prefix, all); }), Format("%d matches", oursFound),
          Format("%d matches", sqlFound), "-");
    }
  }

  // A new member and its deletion, in turn, so the file keeps its size.
  {
    MemberRecord model = shop.members.current;
    SetText(model.surname, "NEWCOMBE");
    Samples oursInsert, oursDelete, sqlInsert, sqlDelete;
    int oursIn = 0, oursOut = 0, sqlIn = 0, sqlOut = 0;
    sql.db.Exec("PRAGMA synchronous = FULL");
    while (!oursInsert.Enough(quick)) {
      shop.members.current = model;
      shop.members.current.number = LowestFreeNumber(shop.members.index);
      const std::int32_t number = shop.members.current.number;
      const std::int32_t live = shop.members.index.onSystemCount;
      oursInsert.Time([&] { StoreNewRecord(shop, ui, shop.members); });
      const std::int32_t afterInsert = shop.members.index.onSystemCount;
      oursDelete.Time([&] { DeleteCurrentRecord(shop, ui, shop.members); });
      oursIn += afterInsert - live;
      oursOut += afterInsert - shop.members.index.onSystemCount;
      model.number = number;
      int in = 0, out = 0;
      sqlInsert.Time([&] { in = SqlInsertMember(sql, model); });
      sqlDelete.Time([&] { out = SqlDeleteMember(sql, number); });
      sqlIn += in;
      sqlOut += out;
    }
    const int n = oursInsert.Count();
    add("member_insert", oursInsert, sqlInsert, Format("%d of %d", oursIn, n), Format("%d of %d", sqlIn, n), synced(oursInsert, sqlInsert));
    add("member_delete", oursDelete, sqlDelete, Format("%d of %d", oursOut, n), Format("%d of %d", sqlOut, n),
        synced(oursDelete, sqlDelete));
  }

  // Three films out and back, in turn, for members who owe nothing.
  {
    Samples oursRent, oursBack, sqlRent, sqlBack;
    int oursOut = 0, oursIn = 0, sqlOut = 0, sqlIn = 0;
    auto onHire = [&](const std::array<std::int32_t, 3>& films, std::int32_t to) {
      int n = 0;
      for (const std::int32_t film : films) n += FindFilm(shop, ui, film, false) != 0 && shop.films.current.onHireTo == to;
      return n;
    };
    for (int i = 0; !oursRent.Enough(quick); ++i) {
      const std::size_t k = static_cast<std::size_t>(i) % c.renters.size();
      const std::int32_t member = c.renters[k];
      const auto& films = c.items[k];
      ui.answers = {std::to_string(member), std::to_string(films[0]), std::to_string(films[1]),
                    std::to_string(films[2])};
      using namespace rental_dialog;
      ui.presses = {kItem, kItem, kItem, kFinish};
      oursRent.Time([&] { RunRental(shop, ui, false); });
      oursOut += onHire(films, member);
      ui.answers = {std::to_string(films[0])};
      ui.presses = {1};
      oursBack.Time([&] { RunReturn(shop, ui); });
      oursIn += onHire(films, 0);
      const std::int32_t three[3] = {films[0], films[1], films[2]};
      int out = 0, in = 0;
      sqlRent.Time([&] { out = SqlRental(sql, overdueClock, member, three); });
      sqlBack.Time([&] { in = SqlReturn(sql, overdueClock, films[0]); });
      sqlOut += out;
      sqlIn += in;
    }
    const int n = oursRent.Count() * 3;
    add("rental_of_three", oursRent, sqlRent, Format("%d of %d out", oursOut, n), Format("%d of %d out", sqlOut, n),
        synced(oursRent, sqlRent));
    add("return_of_three", oursBack, sqlBack, Format("%d of %d back", oursIn, n), Format("%d of %d back", sqlIn, n),
        synced(oursBack, sqlBack));
  }

  {
    ui.answers = {std::to_string(nth(c.members, 0))};
    ShowIndexList(shop, ui, member_lists::kFromNumber);
    const int oursRows = ui.lastPageRows, sqlRows = FilledRows(SqlMemberPage(sql, nth(c.members, 0)));
    add("member_list_page", Measure(quick, [&](int i) {
          ui.answers = {std::to_string(nth(c.members, i))};
          ShowIndexList(shop, ui, member_lists::kFromNumber);
        }),
        Measure(quick, [&](int i) { SqlMemberPage(sql, nth(c.members, i)); }), Format("%d rows", oursRows),
        Format("%d rows", sqlRows), "-");
  }
  {
    ShowIndexList(shop, ui, member_lists::kOverdue);
    const int oursRows = ui.lastPageRows, sqlRows = FilledRows(SqlOverduePage(sql, overdueClock));
    add("overdue_list_page", Measure(quick, [&](int) { ShowIndexList(shop, ui, member_lists::kOverdue); }),
        Measure(quick, [&](int) { SqlOverduePage(sql, overdueClock); }), Format("%d rows", oursRows),
        Format("%d rows", sqlRows), "-");
  }
  {
    auto ours = [&] {
      ui.answers = {"A", "Z"};
      BuildAlphabeticalFile(shop, ui, AlphabeticalKind::Members);
      return static_cast<int>(fs::file_size(shop.File(kMemberAlphaFile)) / 106);
    };
    const int oursEntries = ours(), sqlEntries = SqlAlphabetical(sql, dir / "m2-sqlite.dat");
    add("alphabetical_m2_A_to_Z", Measure(slow, [&](int) { ours(); }),
        Measure(slow, [&](int) { SqlAlphabetical(sql, dir / "m2-sqlite.dat"); }), Format("%d entries", oursEntries),
        Format("%d entries", sqlEntries), "the file unsynced on both");
  }
  // The films of one category from number 1: the first page, and every page
  // through More.
  {
    FindFilm(shop, ui, nth(c.films, 0), false);
    const std::string category(TextOf(shop.films.current.category));
    Statement films = sql.db.Prepare(
        "SELECT number, title, supplier, certificate, format, category, cost FROM films "
        "WHERE category = ? AND number >= ? ORDER BY number");
    for (const bool all : {false, true}) {
      auto ours = [&] {
        ui.answers = {"1", category};
        ui.moreToTheEnd = all;
        ui.rowsShown = 0;
        ShowIndexList(shop, ui, film_lists::kByCategory);
        ui.moreToTheEnd = false;
        return ui.rowsShown;
      };
      const int oursRows = ours(), sqlRows = SqlFilmsOfCategory(sql, films, category, 1, all);
      add(all ? "film_list_by_category" : "film_list_category_page", Measure(all ? slow : quick, [&](int) { ours(); }),
          Measure(all ? slow : quick, [&](int) { SqlFilmsOfCategory(sql, films, category, 1, all); }),
          Format("%d rows", oursRows), Format("%d rows", sqlRows), "-");
    }
  }
  // One item sold from a stock line held in plenty, so every sale is the same.
  {
    const IndexPair line = shop.stock.index.pairs[FirstLivePosition(shop.stock.index)];
    ReadStockLine(shop, ui, line.slot);
    StockRecord plenty = shop.stock.current;
    plenty.quantity = 1000000;
    WriteStockLine(shop, ui, line.slot, plenty);
    sql.db.Exec(Format("UPDATE stock SET quantity = 1000000 WHERE number = %d", line.number));
    Statement read = sql.db.Prepare("SELECT quantity, price FROM stock WHERE number = ?");
    Statement write = sql.db.Prepare("UPDATE stock SET quantity = ? WHERE number = ?");
    const std::string entry = Format("\r\n11:30 14/06/2024 Sale: Line %d, number: 1 Total: 0.45\r\n", line.number);
    sql.db.Exec("PRAGMA synchronous = FULL");
    int oursLeft = 0, sqlLeft = 0;
    // In turns, as the other writes, so that the machine's load falls on both.
    const auto [oursSale, sqlSale] = MeasureInTurns(
        quick,
        [&](int) {
          ui.answers = {std::to_string(line.number), "1"};
          ui.presses = {1};
          SellStock(shop, ui);
        },
        [&](int) { sqlLeft = SqlStockSale(sql, read, write, line.number, entry); });
    ReadStockLine(shop, ui, line.slot);
    oursLeft = shop.stock.current.quantity;
    auto sold = [](int left, const Samples& sales) {
      return 1000000 - left == sales.Count() ? std::string("1 item each sale") : Format("%d in %d", 1000000 - left, sales.Count());
    };
    add("stock_sale", oursSale, sqlSale, sold(oursLeft, oursSale), sold(sqlLeft, sqlSale), synced(oursSale, sqlSale));
  }
  // One reservation added to a day holding 150, then taken off again untimed.
  {
    constexpr int kDay = 5, kHeld = 150;
    ReadReservationDay(shop, ui, kDay);
    ReservationDay filled = EmptyReservationDay(kDay);
    for (int slot = 0; slot < kHeld; ++slot) {
      filled.slotState[slot] = ReservationDay::kOccupied;
      SetText(filled.memberText[slot], Format("MEMBER %d", slot));
      SetText(filled.filmText[slot], Format("FILM %d", slot));
    }
    filled.count = kHeld;
    shop.reservation = filled;
    SaveReservationDay(shop, ui);
    sql.db.Exec(Format("DELETE FROM reservations WHERE day = %d", kDay));
    for (int slot = 0; slot < kHeld; ++slot)
      sql.db.Exec(Format("INSERT INTO reservations VALUES (%d, %d, 'MEMBER %d', 'FILM %d')", kDay, slot, slot, slot));
    Statement count = sql.db.Prepare("SELECT count(*) FROM reservations WHERE day = ?");
    Statement insert = sql.db.Prepare("INSERT INTO reservations VALUES (?, ?, ?, ?)");
    Samples oursAdd, sqlAdd;
    int oursCount = 0, sqlCount = 0;
    while (!oursAdd.Enough(quick)) {
      ui.answers = {"MEMBER DETAILS", "FILM TITLE", ""};
      oursAdd.Time([&] { AddReservations(shop, ui, kDay); });
      ReadReservationDay(shop, ui, kDay);
      oursCount = shop.reservation.count;
      shop.reservation = filled;
      SaveReservationDay(shop, ui);
      sqlAdd.Time([&] { sqlCount = SqlAddReservation(sql, count, insert, kDay); });
      sql.db.Exec(Format("DELETE FROM reservations WHERE day = %d AND slot >= %d", kDay, kHeld));
    }
    add("reservation_add_150", oursAdd, sqlAdd, Format("%d held", oursCount), Format("%d held", sqlCount), synced(oursAdd, sqlAdd));
  }
  if (programUs > 0)
    rows.push_back({"program_start_exit", programUs, 0, "exit 0", "", "-", "  (no peer: the whole program)"});
  else if (programUs < 0)
    rows.push_back({"program_start_exit", 0, 0, "FAILED", "", "-", "  (the program did not end with status 0)"});

  const bool same = PrintTable(rows);
  const double startRatio = oursStart.Median() / raw.Median();
  std::printf("\nstartup_check / raw_read = %.2f (goal <= 1.1)\n", startRatio);
  for (const Row& row : rows)
    if (row.name.rfind("search_", 0) == 0 && row.name.find("_all") != std::string::npos && row.sqlite > 0)
      std::printf("%s / SQLite = %.2f (goal <= 0.5)\n", row.name.c_str(), row.ours / row.sqlite);
  if (programUs != 0)
    std::printf("program_start_exit = %.1f ms (goal <= 40 ms at M)\n", programUs / 1000);
  if (!same || programUs < 0) {
    std::fprintf(stderr, "\nthe two sides found different results (rows marked MISMATCH)\n");
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace ct::bench

int main(int argc, char** argv) {
  using namespace ct::bench;
  if (argc < 3) {
    std::fprintf(stderr, "usage: compare_bench S|M|L|T WORKDIR [PROGRAM|--startup|--smoke]\n");
    return 2;
  }
  const std::string size = argv[1];
  const std::optional<ct::DemoSize> demo = NamedSize(size);
  if (!demo) {
    std::fprintf(stderr, "unknown size %s (S, M, L or T)\n", size.c_str());
    return 2;
  }
  const std::string mode = argc > 3 ? argv[3] : "";
  const std::filesystem::path work = argv[2];
  std::filesystem::create_directories(work);
  const std::filesystem::path dir = FreshShop(work, size, *demo);
  if (mode == "--startup") return StartUpOnly(dir);
  if (mode == "--files") return FileCopiesBench(dir);
  if (mode == "--csv") return CsvTransferBench(dir);
  if (mode == "--startup-loop") {
    ct::FixedClock clock(kToday);
    CounterUi ui;
    for (int i = 0; i < 3000; ++i) OursStartUp(dir, clock, ui, nullptr);
    return 0;
  }
  if (mode == "--list-loop") {
    ct::FixedClock clock(kToday);
    CounterUi ui;
    ct::Shop shop(dir, clock);
    if (!StartShop(shop, ui)) return 1;
    ct::FindFilm(shop, ui, shop.films.index.pairs.back().number, false);
    const std::string category(ct::TextOf(shop.films.current.category));
    for (int i = 0; i < 20000; ++i) ct::ShowIndexList(shop, ui, ct::member_lists::kOverdue);
    for (int i = 0; i < 20000; ++i) {
      ui.answers = {"1", category};
      ct::ShowIndexList(shop, ui, ct::film_lists::kByCategory);
    }
    return 0;
  }
  if (mode == "--smoke") return Compare(dir, Repeats{1, 1, 0}, Repeats{1, 1, 0}, Repeats{1, 1, 0}, "");
  std::printf("cores: %u, SQLite %s, size %s (%d members, %d films)\n", std::thread::hardware_concurrency(),
              sqlite3_libversion(), size.c_str(), demo->members, demo->films);
  return Compare(dir, Repeats{21, 2000, 0.3}, Repeats{5, 200, 1.0}, Repeats{21, 1000, 2.0}, mode);
}
