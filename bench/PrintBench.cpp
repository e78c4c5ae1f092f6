// The member lists printed whole through the script runner's print device, on
// a demo shop of 100,000 members made once per run in a temporary directory:
// the numeric list over the last N members and the overdue list. The pages go
// to a transcript that only counts them, so the figure is the program's own
// work: the walk of the index, a record read per member, the page routine.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "demo/DemoShop.h"
#include "shell/Dispatch.h"
#include "shell/StartUpCheck.h"
#include "shop/CommandNumbers.h"
#include "shop/Shop.h"
#include "ui/script/Script.h"
#include "ui/script/ScriptUi.h"

namespace ct {
namespace {

constexpr DemoSize kSize{100'000, 200'000, 1998};  // M
const ClockReading kToday = MakeReading(7, 3, 1998, 14, 30);

// Counts the transcript's "PRINT PAGE" lines and throws the rest away.
class PageCounter final : public std::streambuf {
 public:
  std::int64_t pages = 0;

 protected:
  int_type overflow(int_type c) override {
    if (c == '\n') {
      if (line_.rfind("PRINT PAGE ", 0) == 0) ++pages;
      line_.clear();
    } else if (line_.size() < 16) {
      line_.push_back(static_cast<char>(c));
    }
    return c;
  }

 private:
  std::string line_;
};

// The resident memory of the process now, in KiB.
long ResidentKib() {
  long pages = 0, resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * 4;
}

struct PrintShop {
  PrintShop() : dir(MakeDir()), shop(dir, clock) {
    std::string error;
    if (!CreateDemoShop(dir, kSize, kToday, &error)) {
      failure = "the demo shop was not made: " + error;
      return;
    }
    shop.startUpTime = clock.Now();
    std::vector<script::Line> none;
    std::size_t cursor = 0;
    std::ostream sink(nullptr);
    script::Devices devices;
    script::ScriptUi quiet(none, cursor, sink, devices, [](const script::Line&) {});
    if (!StartUpCheck(shop, quiet)) failure = "the start-up check failed";
  }
  ~PrintShop() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  static std::filesystem::path MakeDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cinetrove-print-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data());
  }

  // Prints the list of `command` whole, answering its start number; the pages printed.
  std::int64_t Print(int command, const std::string& startNumber) {
    script::ParseResult parsed = script::ParseScript(startNumber.empty() ? "" : "answer " + startNumber + "\n");
    std::size_t cursor = 0;
    PageCounter counter;
    std::ostream transcript(&counter);
    script::Devices devices;  // the runner's default printer: lines of 10 on 660
    script::ScriptUi ui(parsed.lines, cursor, transcript, devices, [](const script::Line&) {});
    RunCommand(shop, ui, command);
    transcript.flush();
    return counter.pages;
  }

  std::filesystem::path dir;
  FixedClock clock{kToday};
  Shop shop;
  std::string failure;
};

PrintShop& TheShop() {
  static PrintShop shop;
  return shop;
}

void Report(benchmark::State& state, std::int64_t pages, long residentBefore) {
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["pages_per_second"] =
      benchmark::Counter(static_cast<double>(pages) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  state.counters["rss_growth_kib"] = static_cast<double>(ResidentKib() - residentBefore);
}

// The numeric member list over the last N member numbers.
void BM_PrintNumericList(benchmark::State& state) {
  PrintShop& bench = TheShop();
  if (!bench.failure.empty()) {
    state.SkipWithError(bench.failure.c_str());
    return;
  }
  const std::string start = std::to_string(kSize.members + 1 - state.range(0));
  const long before = ResidentKib();
  std::int64_t pages = 0;
  for (auto _ : state) pages = bench.Print(command::kPrintMembersFromNumber, start);
  Report(state, pages, before);
}
BENCHMARK(BM_PrintNumericList)->Arg(10'000)->Arg(50'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_PrintOverdueList(benchmark::State& state) {
  PrintShop& bench = TheShop();
  if (!bench.failure.empty()) {
    state.SkipWithError(bench.failure.c_str());
    return;
  }
  const long before = ResidentKib();
  std::int64_t pages = 0;
  for (auto _ : state) pages = bench.Print(command::kPrintOverdueMembers, "");
  Report(state, pages, before);
}
BENCHMARK(BM_PrintOverdueList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ct

BENCHMARK_MAIN();
