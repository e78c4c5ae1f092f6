// The record index and the name search on a shop of 100,000 members and
// 200,000 films, generated into a temporary directory once per run.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/FixedText.h"
#include "data/NameSearch.h"
#include "records/RecordKinds.h"
#include "data/RecordStore.h"
#include "platform/NoDevicesUi.h"
#include "shop/Shop.h"

namespace ct {
namespace {

constexpr int kMembers = 100'000;
constexpr int kFilms = 200'000;

// Answers nothing and shows nothing: the benchmarks only look at the results.
class QuietUi final : public NoDevicesUi {
 public:
  std::optional<std::string> Prompt(std::string_view, std::string_view) override { return std::nullopt; }
  Reply Message(std::string_view, std::string_view, MessageButtons, MessageIcon) override { return Reply::Ok; }
  int RunDialog(DialogModel&) override { return DialogModel::kCancel; }
  ListReply ShowListPage(const ListPage&) override { return ListReply::Cancel; }
  std::optional<int> Select(std::string_view, const std::vector<std::string>&) override { return std::nullopt; }
};

const char* const kSurnames[] = {"SMITH",  "JONES",  "WILLIAMS", "TAYLOR", "BROWN",  "DAVIES", "EVANS",
                                 "WILSON", "THOMAS", "JOHNSON",  "ROBERTS", "SMYTH", "WALKER", "WRIGHT",
                                 "HUGHES", "GREEN",  "LEWIS",    "HALL",   "CLARKE", "PATEL",  "MORGAN"};
const char* const kTitleWords[] = {"THE",   "NIGHT", "RETURN", "LAST",  "SILENT", "CITY",  "GHOST",
                                   "RIVER", "STAR",  "DEATH",  "LOVE",  "WAR",    "MOON",  "SECRET",
                                   "BLUE",  "HOUSE", "DARK",   "GAMES", "ZERO",   "ALIEN", "SUMMER"};

// Numbers 1..count in shuffled slots, one record in fifty deleted.
template <class Record, class Fill>
std::vector<Record> Generate(int count, std::mt19937& random, Fill fill) {
  // A permutation of 1 to count, so no number occurs twice and a record's slot says nothing about
  // its number.
  std::vector<std::int32_t> numbers(static_cast<std::size_t>(count));
  std::iota(numbers.begin(), numbers.end(), 1);
  std::shuffle(numbers.begin(), numbers.end(), random);
  std::vector<Record> records(numbers.size());
  for (std::size_t slot = 0; slot < records.size(); ++slot) {
    Record& record = records[slot];
    record = Record{};
    // A deleted record uses up its number without storing it, which leaves a gap in the numbering.
    // Of 100,000 members about 2,000 become such gaps.
    record.number = random() % 50 == 0 ? -1 : numbers[slot];
    fill(record, random);
    // Marked after the fill, so that the fill cannot overwrite what marks the record as deleted.
    if (record.number < 0) MarkDeleted(record);
  }
  return records;
}

// Writes the records as raw bytes in vector order, so slot n starts at n * sizeof(Record). The
// index is built from the same vector and not by reading the file back: file and index agree only
// because both take the slot from the position in it.
template <class Record>
void WriteAndIndex(const std::filesystem::path& path, RecordFile<Record>& file, const std::vector<Record>& records) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(records.data()),
            static_cast<std::streamsize>(records.size() * sizeof(Record)));
  out.close();
  ResetIndex(file.index, static_cast<std::int32_t>(records.size()));
  for (std::size_t slot = 0; slot < records.size(); ++slot)
    AddLoadedRecord(file.index, file.keys, records[slot].number, static_cast<std::int32_t>(slot),
                    SortKeyOf(RecordKind<Record>::Name(records[slot])));
  // The entries went in by slot, with their numbers shuffled; they are put in order once, when the
  // last one is in.
  SortIndex(file.index);
}

// Members are constructed in the order they are declared: dir and clock must stay above shop,
// whose constructor takes both.
struct BenchShop {
  BenchShop() : dir(MakeDir()), shop(dir, clock) {
    // The fixed seed keeps the data comparable between runs. One generator serves both files, so a
    // change in the draws for the members also changes the films.
    std::mt19937 random(1998);
    WriteAndIndex(shop.File("member.dat"), shop.members,
                  Generate<MemberRecord>(kMembers, random, [](MemberRecord& m, std::mt19937& r) {
                    // A surname followed by 0 to 2 copies of one letter: a count of 2 and the
                    // letter D make SMITHDD. About one member in 21 therefore starts with SMITH.
                    SetText(m.surname, std::string(kSurnames[r() % std::size(kSurnames)]) +
                                           std::string(r() % 3, static_cast<char>('A' + r() % 26)));
                    m.category = 1;
                  }));
    WriteAndIndex(shop.File("film.dat"), shop.films,
                  Generate<FilmRecord>(kFilms, random, [](FilmRecord& f, std::mt19937& r) {
                    // There are 21 * 21 * 100 = 44,100 different titles for 200,000 films, so
                    // titles repeat and a search for two words has several hundred films to find.
                    SetText(f.title, Format("%s %s %u", kTitleWords[r() % std::size(kTitleWords)],
                                            kTitleWords[r() % std::size(kTitleWords)], static_cast<unsigned>(r() % 100)));
                    f.chargeBand = 1;
                  }));
  }
  ~BenchShop() {
    std::error_code ec;
    // The error code form does not throw, which a destructor must not do; a directory that cannot
    // be removed is left behind.
    std::filesystem::remove_all(dir, ec);
  }
  static std::filesystem::path MakeDir() {
    // mkdtemp replaces the six X in place, so it needs a writable string of its own.
    std::string pattern = (std::filesystem::temp_directory_path() / "cinetrove-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data());
  }
  template <class Record>
  RecordFile<Record>& File();

  std::filesystem::path dir;
  FixedClock clock{MakeReading(7, 3, 1998, 9, 5)};
  Shop shop;
  QuietUi ui;
};
// The general template has no body, so a record type without a specialisation does not build. The
// specialisations have to stand before the first use of File.
template <>
RecordFile<MemberRecord>& BenchShop::File<MemberRecord>() { return shop.members; }
template <>
RecordFile<FilmRecord>& BenchShop::File<FilmRecord>() { return shop.films; }

BenchShop& TheShop() {
  // Built by the first benchmark that runs. The benchmarks call this ahead of their loops, so
  // generating the files is not timed.
  static BenchShop shop;
  return shop;
}

// Leaves out deleted entries, so the lookups made from it are for numbers that exist. The random
// order keeps neighbouring lookups from touching neighbouring entries, and the fixed seed gives
// the same order each time for the same index.
template <class Record>
std::vector<std::int32_t> LiveNumbersInRandomOrder(const RecordFile<Record>& file) {
  std::vector<std::int32_t> numbers;
  for (const IndexPair& pair : file.index.pairs)
    if (IsLiveNumber(pair.number)) numbers.push_back(pair.number);
  std::shuffle(numbers.begin(), numbers.end(), std::mt19937(7));
  return numbers;
}

template <class Record>
void BM_FindEntry(benchmark::State& state) {
  const RecordFile<Record>& file = TheShop().File<Record>();
  const std::vector<std::int32_t> numbers = LiveNumbersInRandomOrder(file);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindEntry(file.index, numbers[i]));
    if (++i == numbers.size()) i = 0;
  }
}

// A record deleted and a new one stored under the same number, which takes the
// oldest deleted slot. Works on a copy: the shop's own index stays true to its
// files for the other benchmarks.
template <class Record>
void BM_DeleteThenInsertEntry(benchmark::State& state) {
  const RecordFile<Record>& file = TheShop().File<Record>();
  RecordIndex index = file.index;
  SortKeys keys = file.keys;
  const std::vector<std::int32_t> numbers = LiveNumbersInRandomOrder(file);
  std::size_t i = 0;
  for (auto _ : state) {
    const std::int32_t number = numbers[i];
    // Looked up anew, because after one round over the numbers an entry may sit in another slot
    // than the one it was loaded with. This search is part of the measured time.
    const IndexPosition at = FindEntry(index, number);
    const std::int32_t slot = index.pairs[at.position].slot;
    // Taken before the deletion, so that the entry goes back in under the same name key.
    const SortKey key = keys[static_cast<std::size_t>(slot)];
    DeleteEntry(index, keys, number, slot);
    benchmark::DoNotOptimize(InsertEntry(index, keys, number, key));
    if (++i == numbers.size()) i = 0;
  }
}

template <class Record>
void BM_LowestFreeNumber(benchmark::State& state) {
  const RecordFile<Record>& file = TheShop().File<Record>();
  // With about one number in fifty unused, the lowest gap usually lies near the start; the figure
  // does not describe a file without gaps.
  for (auto _ : state) benchmark::DoNotOptimize(LowestFreeNumber(file.index));
}

// One lookup by number: the index and one positioned read of the record.
template <class Record>
void BM_FindByNumber(benchmark::State& state) {
  BenchShop& bench = TheShop();
  RecordFile<Record>& file = bench.File<Record>();
  const std::vector<std::int32_t> numbers = LiveNumbersInRandomOrder(file);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindRecord(bench.shop, bench.ui, file, numbers[i], false));
    if (++i == numbers.size()) i = 0;
  }
}

// A whole name search: the first scan and "Next" until no match is left.
template <class Record>
void BM_NameSearchToTheEnd(benchmark::State& state, const char* text) {
  BenchShop& bench = TheShop();
  RecordFile<Record>& file = bench.File<Record>();
  std::int64_t matches = 0;
  for (auto _ : state) {
    // Made inside the loop, so the cost of setting up the search counts as well.
    NameSearch<Record> search(bench.shop, file, text);
    while (search.Next(bench.ui)) ++matches;
  }
  // The matches add up over all iterations; the flag divides by their number, so the report shows
  // the matches of a single search.
  state.counters["matches"] = benchmark::Counter(static_cast<double>(matches), benchmark::Counter::kAvgIterations);
}

BENCHMARK_TEMPLATE(BM_FindEntry, MemberRecord);
BENCHMARK_TEMPLATE(BM_FindEntry, FilmRecord);
BENCHMARK_TEMPLATE(BM_DeleteThenInsertEntry, MemberRecord);
BENCHMARK_TEMPLATE(BM_DeleteThenInsertEntry, FilmRecord);
BENCHMARK_TEMPLATE(BM_LowestFreeNumber, MemberRecord);
BENCHMARK_TEMPLATE(BM_LowestFreeNumber, FilmRecord);
BENCHMARK_TEMPLATE(BM_FindByNumber, MemberRecord);
BENCHMARK_TEMPLATE(BM_FindByNumber, FilmRecord);
// Plain functions with a record type fixed, so that the captures below appear under short names
// such as BM_MemberNameSearch/SMITH.
void BM_MemberNameSearch(benchmark::State& state, const char* text) { BM_NameSearchToTheEnd<MemberRecord>(state, text); }
void BM_FilmTitleSearch(benchmark::State& state, const char* text) { BM_NameSearchToTheEnd<FilmRecord>(state, text); }

BENCHMARK_CAPTURE(BM_MemberNameSearch, SMITH, "SMITH")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MemberNameSearch, S_ITH, "S?ITH")->Unit(benchmark::kMillisecond);
// No generated surname or title contains QX, so this is the price of a search that finds nothing.
BENCHMARK_CAPTURE(BM_MemberNameSearch, no_match, "QX")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FilmTitleSearch, THE_GHOST, "THE GHOST")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FilmTitleSearch, no_match, "QX")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ct

BENCHMARK_MAIN();
