// The shop's operations side by side with SQLite on the same generated data,
// and the start-up against a plain read of the files.
//
//   compare_bench SIZE WORKDIR            the whole comparison (S, M, L; T tiny)
//   compare_bench SIZE WORKDIR --startup  one start-up check, then its peak RSS
//   compare_bench T WORKDIR --smoke       generator and one round of everything

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "compare/CounterUi.h"
#include "compare/Measure.h"
#include "compare/ShopSizes.h"
#include "compare/SqliteCounter.h"
#include "compare/SqliteShop.h"
#include "core/FixedText.h"
#include "data/NameSearch.h"
#include "data/RecordDeletion.h"
#include "data/RecordStore.h"
#include "shell/StartUpCheck.h"
#include "lists/AlphabeticalFile.h"
#include "lists/MemberLists.h"
#include "rental/Rental.h"
#include "rental/RentalDialog.h"
#include "returns/ReturnHistory.h"
#include "returns/Returns.h"
#include "shop/Shop.h"
#include "shop/CommandNumbers.h"

namespace ct::bench {
namespace {

namespace fs = std::filesystem;

const ClockReading kToday = MakeReading(14, 6, 2024, 11, 30);
constexpr const char* kRecordFiles[] = {"film.dat", "member.dat", "mans.dat", "ct.cfg"};

// The generated shop is kept between runs; every run works on a fresh copy.
fs::path FreshShop(const fs::path& work, const std::string& size, const DemoSize& demo) {
  const fs::path pristine = work / ("shop-" + size);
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
  fs::remove_all(run);
  fs::copy(pristine, run);
  return run;
}

bool StartShop(Shop& shop, Ui& ui) {
  shop.startUpTime = shop.clock->Now();
  return StartUpCheck(shop, ui);
}

// What `cat FILE > /dev/null` does: read(2) in 128 KiB pieces.
std::int64_t ReadFilesRaw(const fs::path& dir) {
  static std::vector<char> buffer(128 * 1024);
  std::int64_t bytes = 0;
  for (const char* name : kRecordFiles) {
    const int fd = ::open((dir / name).c_str(), O_RDONLY);
    for (ssize_t got; (got = ::read(fd, buffer.data(), buffer.size())) > 0;) bytes += got;
    ::close(fd);
  }
  return bytes;
}

struct Row {
  std::string name;
  double ours = 0, sqlite = 0;
  std::string note;  // instead of figures: why there are none
};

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
  std::mt19937 random(7);
  std::shuffle(c.members.begin(), c.members.end(), random);
  std::shuffle(c.films.begin(), c.films.end(), random);
  constexpr std::size_t kRenters = 40;
  for (std::size_t i = 0; i < c.members.size() && c.renters.size() < kRenters; ++i) {
    FindMember(shop, ui, c.members[i], false);
    const MemberRecord& m = shop.members.current;
    if (m.owed == 0 && m.transactionOpen == 0 && m.category == 1 && !HoldsAnyFilm(m)) c.renters.push_back(m.number);
  }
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


void PrintTable(const std::vector<Row>& rows) {
  std::printf("\n%-24s %12s %12s %8s\n", "name", "ours_us", "sqlite_us", "ratio");
  for (const Row& row : rows) {
    if (!row.note.empty())
      std::printf("%-24s %12s %12s %8s\n", row.name.c_str(), row.note.c_str(), "-", "-");
    else if (row.sqlite <= 0)
      std::printf("%-24s %12.1f %12s %8s\n", row.name.c_str(), row.ours, "-", "-");
    else
      std::printf("%-24s %12.1f %12.1f %8.2f\n", row.name.c_str(), row.ours, row.sqlite, row.ours / row.sqlite);
  }
}

long PeakRssKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

int StartUpOnly(const fs::path& dir) {
  FixedClock clock(kToday);
  CounterUi ui;
  const long before = PeakRssKiB();
  Shop shop(dir, clock);
  if (!StartShop(shop, ui)) return 1;
  std::printf("startup_peak_rss_kib %ld (before the check %ld)\n", PeakRssKiB(), before);
  return 0;
}

int Compare(const fs::path& dir, const Repeats& quick, const Repeats& slow) {
  FixedClock clock(kToday);
  CounterUi ui;
  std::vector<Row> rows;
  auto add = [&](std::string name, const Samples& ours, const Samples& sqlite) {
    rows.push_back({std::move(name), ours.Median(), sqlite.Count() ? sqlite.Median() : 0, ""});
  };

  std::printf("loading SQLite from the files...\n");
  LoadSqliteShop(dir, dir / "shop.db");
  Shop shop(dir, clock);
  if (!StartShop(shop, ui)) return 1;
  OverdueClock overdueClock{kToday, std::string(TextOf(shop.config.returnDeadline))};
  SqliteShop sql(dir / "shop.db", &overdueClock);
  const Candidates c = FindCandidates(shop, ui);

  // Start-up: the check on a fresh shop state, against a plain read of the
  // same files and against SQLite opening the database and counting.
  const Samples raw = Measure(slow, [&](int) { ReadFilesRaw(dir); });
  const Samples oursStart = Measure(slow, [&](int) {
    Shop fresh(dir, clock);
    StartShop(fresh, ui);
  });
  const Samples sqlStart = Measure(slow, [&](int) {
    Database db(dir / "shop.db");
    const char* sqlText = kRecordCountsSql;
    while (*sqlText) {
      sqlite3_stmt* statement = nullptr;
      sqlite3_prepare_v2(db.Handle(), sqlText, -1, &statement, &sqlText);
      if (!statement) break;
      while (sqlite3_step(statement) == SQLITE_ROW) {
      }
      sqlite3_finalize(statement);
    }
  });
  add("startup_check", oursStart, sqlStart);
  rows.push_back({"raw_read_of_the_files", raw.Median(), 0, ""});
  {
    Statement filmsOut = sql.db.Prepare(kFilmsOutSql), active = sql.db.Prepare(kActiveMembersSql);
    add("activity_counts", Measure(slow, [&](int) { ActivityCounts(shop, ui); }), Measure(slow, [&](int) {
          filmsOut.Step();
          filmsOut.Reset();
          active.Step();
          active.Reset();
        }));
  }

  auto nth = [](const std::vector<std::int32_t>& v, int i) { return v[static_cast<std::size_t>(i) % v.size()]; };
  add("member_lookup", Measure(quick, [&](int i) { FindMember(shop, ui, nth(c.members, i), false); }),
      Measure(quick, [&](int i) { SqlMember(sql, nth(c.members, i)); }));
  add("film_lookup", Measure(quick, [&](int i) { FindFilm(shop, ui, nth(c.films, i), false); }),
      Measure(quick, [&](int i) { SqlFilm(sql, nth(c.films, i)); }));

  for (const char* prefix : {"SM", "SMIT"}) {
    for (const bool all : {false, true}) {
      const Repeats& r = all ? slow : quick;
      add(Format("search_%s_%s", prefix, all ? "all" : "first"), Measure(r, [&](int) {
            NameSearch<MemberRecord> search(shop, shop.members, prefix);
            while (search.Next(ui) && all) {
            }
          }),
          Measure(r, [&](int) { SqlSurnameSearch(sql, prefix, all); }));
    }
  }

  // A new member and its deletion, in turn, so the file keeps its size.
  {
    MemberRecord model = shop.members.current;
    SetText(model.surname, "NEWCOMBE");
    Samples oursInsert, oursDelete, sqlInsert, sqlDelete;
    sql.db.Exec("PRAGMA synchronous = OFF");  // ours writes the record without waiting for the disk
    while (!oursInsert.Enough(quick)) {
      shop.members.current = model;
      shop.members.current.number = LowestFreeNumber(shop.members.index);
      const std::int32_t number = shop.members.current.number;
      oursInsert.Time([&] { StoreNewRecord(shop, ui, shop.members); });
      oursDelete.Time([&] { DeleteCurrentRecord(shop, ui, shop.members); });
      model.number = number;
      sqlInsert.Time([&] { SqlInsertMember(sql, model); });
      sqlDelete.Time([&] { SqlDeleteMember(sql, number); });
    }
    add("member_insert", oursInsert, sqlInsert);
    add("member_delete", oursDelete, sqlDelete);
  }

  // Three films out and back, in turn, for members who owe nothing.
  {
    Samples oursRent, oursBack, sqlRent, sqlBack;
    bool checked = false;
    for (int i = 0; !oursRent.Enough(quick); ++i) {
      const std::size_t k = static_cast<std::size_t>(i) % c.renters.size();
      const std::int32_t member = c.renters[k];
      const auto& films = c.items[k];
      ui.answers = {std::to_string(member), std::to_string(films[0]), std::to_string(films[1]),
                    std::to_string(films[2])};
      using namespace rental_dialog;
      ui.presses = {kItem, kItem, kItem, kFinish};
      oursRent.Time([&] { RunRental(shop, ui, false); });
      if (!checked) {
        FindFilm(shop, ui, films[2], false);
        if (shop.films.current.onHireTo != member) std::fprintf(stderr, "warning: the rental did not go through\n");
      }
      ui.answers = {std::to_string(films[0])};
      ui.presses = {1};
      oursBack.Time([&] { RunReturn(shop, ui); });
      if (!checked) {
        FindFilm(shop, ui, films[2], false);
        if (shop.films.current.onHireTo != 0) std::fprintf(stderr, "warning: the return did not go through\n");
        checked = true;
      }
      // Ours saves the configuration with fsync after a rental; a return
      // without charges writes records only.
      const std::int32_t three[3] = {films[0], films[1], films[2]};
      sql.db.Exec("PRAGMA synchronous = FULL");
      sqlRent.Time([&] { SqlRental(sql, overdueClock, member, three); });
      sql.db.Exec("PRAGMA synchronous = OFF");
      sqlBack.Time([&] { SqlReturn(sql, overdueClock, films[0]); });
    }
    add("rental_of_three", oursRent, sqlRent);
    add("return_of_three", oursBack, sqlBack);
  }

  add("member_list_page", Measure(quick, [&](int i) {
        ui.answers = {std::to_string(nth(c.members, i))};
        ShowMemberList(shop, ui, list_kind::kMembersFromNumber);
      }),
      Measure(quick, [&](int i) { SqlMemberPage(sql, nth(c.members, i)); }));
  add("overdue_list_page", Measure(quick, [&](int) { ShowMemberList(shop, ui, list_kind::kMembersOverdue); }),
      Measure(quick, [&](int) { SqlOverduePage(sql, overdueClock); }));
  add("alphabetical_m2_A_to_Z", Measure(slow, [&](int) {
        ui.answers = {"A", "Z"};
        BuildAlphabeticalFile(shop, ui, AlphabeticalKind::Members);
      }),
      Measure(slow, [&](int) { SqlAlphabetical(sql, dir / "m2-sqlite.dat"); }));
  rows.push_back({"film_list_by_category", 0, 0, "not_built"});

  PrintTable(rows);
  std::printf("\nstartup_check / raw_read = %.2f (goal <= 1.5)\n", oursStart.Median() / raw.Median());
  return 0;
}

}  // namespace
}  // namespace ct::bench

int main(int argc, char** argv) {
  using namespace ct::bench;
  if (argc < 3) {
    std::fprintf(stderr, "usage: compare_bench S|M|L|T WORKDIR [--startup|--smoke]\n");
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
  if (mode == "--smoke") return Compare(dir, Repeats{1, 1, 0}, Repeats{1, 1, 0});
  return Compare(dir, Repeats{21, 2000, 0.3}, Repeats{5, 200, 1.0});
}
