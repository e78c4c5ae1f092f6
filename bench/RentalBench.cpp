// The rental and the return at the counter, through the commands themselves,
// on a demo shop of 100,000 members and 200,000 films made once per run in a
// temporary directory. One iteration is one transaction: a member takes 1 to
// 10 films and brings them all back, so the shop is as before for the next.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "QueueUi.h"
#include "core/Clock.h"
#include "core/FixedText.h"
#include "demo/DemoShop.h"
#include "records/RecordIndex.h"
#include "shell/StartUpCheck.h"
#include "rental/Rental.h"
#include "rental/RentalDialog.h"
#include "returns/Returns.h"
#include "shop/Shop.h"

namespace ct {
namespace {

constexpr DemoSize kSize{100'000, 200'000, 1998};
// A Saturday afternoon: the shop is open and whatever is hired now is due later.
const ClockReading kToday = MakeReading(7, 3, 1998, 14, 30);
constexpr int kMostItems = 10;
constexpr int kReturnButton = 1;  // "Return" in the RETURN dialog

// Every record of a file, read straight from it; only to choose the customers.
template <class Record>
std::vector<Record> ReadAll(const std::filesystem::path& path) {
  std::vector<Record> records;
  std::ifstream in(path, std::ios::binary);
  Record record;
  while (in.read(reinterpret_cast<char*>(&record), sizeof record)) records.push_back(record);
  return records;
}

// A clean rental asks nothing beyond the member and the films: no debt to
// settle, no stopped card, nothing on hire already.
bool RentsCleanly(const MemberRecord& m) {
  return m.number > 0 && m.owed == 0 && m.transactionOpen == 0 && m.category != 1000 && m.category != 2000;
}

struct RentalShop {
  RentalShop() : dir(MakeDir()), shop(dir, clock) {
    std::string error;
    if (!CreateDemoShop(dir, kSize, kToday, &error)) {
      failure = "the demo shop was not made: " + error;
      return;
    }
    shop.startUpTime = clock.Now();
    const std::vector<QueuedAnswer> nothingAsked;
    ui.Play(nothingAsked);
    if (!StartUpCheck(shop, ui) || !ui.Finished()) {
      failure = "the start-up check failed: " + ui.Problem();
      return;
    }
    std::mt19937 random(7);
    for (const MemberRecord& m : ReadAll<MemberRecord>(shop.File("member.dat")))
      if (RentsCleanly(m) && FindEntry(shop.members.index, m.number).found) members.push_back(m.number);
    for (const FilmRecord& f : ReadAll<FilmRecord>(shop.File("film.dat")))
      if (f.number > 0 && f.onHireTo == 0 && FindEntry(shop.films.index, f.number).found) films.push_back(f.number);
    std::shuffle(members.begin(), members.end(), random);
    std::shuffle(films.begin(), films.end(), random);
    if (members.empty() || films.size() < kMostItems) failure = "the demo shop has no customer for a clean rental";
  }
  ~RentalShop() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  static std::filesystem::path MakeDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cinetrove-rental-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data());
  }

  // What the clerk answers in transaction `turn`: the member, each film by
  // number, Finish; then the first film back and every box of the return ticked.
  // Members and films take turns, so the files are read all over.
  void LayOut(std::size_t turn, int items, std::vector<QueuedAnswer>& answers) const {
    answers.clear();
    answers.push_back(
        QueuedAnswer::Typed("Rental member number / surname", Format("%d", members[turn % members.size()])));
    const std::size_t first = turn * kMostItems;
    for (int i = 0; i < items; ++i) {
      answers.push_back(QueuedAnswer::Pressed("RENTAL", rental_dialog::kItem));
      answers.push_back(QueuedAnswer::Typed("Film number:", Format("%d", films[(first + i) % films.size()])));
    }
    answers.push_back(QueuedAnswer::Pressed("RENTAL", rental_dialog::kFinish));
    answers.push_back(QueuedAnswer::Typed("Return item number:", Format("%d", films[first % films.size()])));
    answers.push_back(QueuedAnswer::Pressed("RETURN", kReturnButton, true));
  }

  std::filesystem::path dir;
  FixedClock clock{kToday};
  Shop shop;
  QueueUi ui;
  std::vector<std::int32_t> members;  // numbers of members who rent cleanly
  std::vector<std::int32_t> films;    // numbers of films in the shop
  std::string failure;                // why no benchmark can run, if so
};

RentalShop& TheShop() {
  static RentalShop shop;
  return shop;
}

void BM_RentalAndReturn(benchmark::State& state) {
  RentalShop& bench = TheShop();
  if (!bench.failure.empty()) {
    state.SkipWithError(bench.failure.c_str());
    return;
  }
  const int items = static_cast<int>(state.range(0));
  std::vector<QueuedAnswer> answers;
  std::string problem;
  std::size_t turn = 0;
  const std::int32_t returnsBefore = bench.shop.config.returnsToday;
  for (auto _ : state) {
    bench.LayOut(turn++, items, answers);
    bench.ui.Play(answers);
    RunRental(bench.shop, bench.ui, false);
    RunReturn(bench.shop, bench.ui);
    if (!bench.ui.Finished()) {
      problem = bench.ui.Problem();
      state.SkipWithError(problem.c_str());
      break;
    }
  }
  // Every film that went out came back, or the shop has drifted from the
  // state each transaction assumes.
  if (problem.empty() && bench.shop.config.returnsToday - returnsBefore != static_cast<std::int32_t>(turn) * items) {
    problem = "not every film hired came back";
    state.SkipWithError(problem.c_str());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * items);
}

// Real time: the writes wait for the disk, which CPU time does not see.
BENCHMARK(BM_RentalAndReturn)->DenseRange(1, kMostItems)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ct

BENCHMARK_MAIN();
