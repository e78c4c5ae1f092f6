/*
 * Creates a whole demo shop from a size, a seed and today's reading. CreateDemoShop checks the
 * sizes and the directory and refuses when a shop file is already there; WriteShop then makes the
 * films, members, stock, configuration and reservations. The film and member loops gather the
 * counts and samples that the configuration and the reservation book are built from, so those two
 * come after the loops. Files take their real names only once all five are finished.
 */
#include "demo/DemoShop.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include "core/FixedText.h"
#include "data/RecordStore.h"
#include "core/StagedFile.h"
#include "demo/DemoFilms.h"
#include "demo/DemoMembers.h"
#include "demo/DemoRandom.h"
#include "demo/DemoReservations.h"
#include "demo/DemoStock.h"
#include "demo/DemoTotals.h"
#include "demo/HirePlan.h"
#include "demo/ReservoirSample.h"
#include "demo/SlotLayout.h"
#include "records/ShopFiles.h"

namespace ct {
namespace {

namespace fs = std::filesystem;
using namespace demo;

constexpr int kMostRecords = 10'000'000;
constexpr int kReservationTexts = 40;

// Each part of the shop draws from its own stream.
enum Stream : std::uint64_t { kMemberSlots = 1, kFilmSlots, kHires, kFilms, kMembers, kTotals, kBook, kSamples };

bool Refuse(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

struct WriteFailure {
  fs::path file;
  int error = 0;  // errno, taken before the clean-up can change it
};

// Gives false so that callers can return it directly. errno must still be that of the failed step,
// so nothing may run between that step and this call.
bool Failed(const StagedFile& file, WriteFailure* failure) {
  *failure = {file.target(), errno};
  return false;
}

// Writes every file under its temporary name, then names them all; the
// first failure names its file and leaves nothing behind.
bool WriteShop(const fs::path& dir, const DemoSize& size, const ClockReading& today, WriteFailure* failure) {
  // Stream does not advance root, so the draws of each part depend on the seed and its own stream
  // number alone.
  const DemoRandom root(size.seed);
  const SlotLayout memberSlots(size.members, root.Stream(kMemberSlots));
  const SlotLayout filmSlots(size.films, root.Stream(kFilmSlots));
  HirePlan plan(root.Stream(kHires), today, memberSlots, filmSlots);

  StagedFile filmFile(dir / kFilmFile), memberFile(dir / kMemberFile), stockFile(dir / kStockFile),
      bookFile(dir / kReservationFile), configFile(dir / kConfigFile);
  // The configuration last: a shop without it does not start.
  const std::array<StagedFile*, 5> files = {&filmFile, &memberFile, &stockFile, &bookFile, &configFile};
  for (StagedFile* file : files) {
    if (!file->Open()) return Failed(*file, failure);
  }

  DemoRandom samples = root.Stream(kSamples);
  TradingFacts facts;
  facts.liveMembers = size.members;
  ReservoirSample<std::string> titles(kReservationTexts, samples.Stream(1));
  ReservoirSample<std::string> people(kReservationTexts, samples.Stream(2));
  ReservoirSample<std::int32_t> returned(ConfigBlock::kRecentItems, samples.Stream(3));

  FilmMaker films(root.Stream(kFilms), today, memberSlots);
  for (int slot = 0; slot < filmSlots.Slots(); ++slot) {
    // Deleted slots get a full film too, which is then only marked, so slot and file position stay
    // in step. A film on hire is bought no later than it went out; a negative answer from the plan
    // becomes 0, which sets no minimum.
    FilmRecord film = films.Next(filmSlots.NumberAt(slot), std::max(plan.HiredDaysAgo(slot), 0));
    if (filmSlots.IsDeleted(slot)) {
      MarkDeleted(film);
    } else {
      plan.Lend(slot, film);
      // Bands count from 1, so band 1 is counted at index 0.
      ++facts.filmsInBand[film.chargeBand - 1];
      if (const int k = CategoryIndex(film); k >= 0) ++facts.filmsInCategory[k];
      titles.Offer([&] { return std::string(TextOf(film.title)); });
      // Only films that are not on hire and have been rented at least once can count as recently
      // returned.
      if (film.onHireTo == 0 && film.rentalCount > 0) returned.Offer([&] { return film.number; });
    }
    filmFile.AppendRecord(film);
  }

  MemberMaker members(root.Stream(kMembers), today, memberSlots, filmSlots);
  for (int slot = 0; slot < memberSlots.Slots(); ++slot) {
    MemberRecord member = members.Make(slot);
    if (memberSlots.IsDeleted(slot)) {
      MarkDeleted(member);
    } else {
      plan.Give(slot, member);
      // More than one slot can give 0: with 10000 slots the last four do, since 3 * 2900 / 10000
      // rounds down to 0 while 4 * 2900 / 10000 gives 1.
      if (JoinedDaysAgo(slot, memberSlots.Slots()) == 0) ++facts.newMembersToday;
      // As the clerk notes who asked: the name and a way to reach them.
      people.Offer([&] {
        const std::string_view phone = TextOf(member.telephone);
        return std::string(TextOf(member.initial)) + ' ' + std::string(TextOf(member.surname)) + ' ' +
               std::string(phone.empty() ? TextOf(member.road) : phone);
      });
    }
    memberFile.AppendRecord(member);
  }

  for (const StockRecord& line : DemoStockLines()) stockFile.AppendRecord(line);

  facts.hires = plan.ItemsByHireTime();
  facts.recentlyReturned = returned.Items();
  configFile.AppendRecord(DemoConfig(today, facts, root.Stream(kTotals)));
  bookFile.Append(DemoReservationBook(people.Items(), titles.Items(), root.Stream(kBook)));

  // All files are finished before the first is committed, so a failure here happens while none has
  // its real name.
  for (StagedFile* file : files) {
    if (!file->Finish()) return Failed(*file, failure);
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (files[i]->Commit()) continue;
    // The failure is recorded before the withdrawals, which may change errno. Only the files
    // before i were committed, so only those are withdrawn.
    Failed(*files[i], failure);
    for (std::size_t j = 0; j < i; ++j) files[j]->Withdraw();
    return false;
  }
  return true;
}

}  // namespace

DemoRecordCounts CountDemoRecords(const DemoSize& size) {
  // Deleted slots are records in the file as well, so they are added to the live ones.
  return {size.members + DeletedSlotsFor(size.members), size.films + DeletedSlotsFor(size.films),
          static_cast<int>(DemoStockLines().size())};
}

bool CreateDemoShop(const fs::path& dir, const DemoSize& size, const ClockReading& today, std::string* error) {
  if (size.members < 1 || size.members > kMostRecords || size.films < 1 || size.films > kMostRecords)
    return Refuse(error, Format("a demo shop holds 1 to %d members and 1 to %d films", kMostRecords, kMostRecords));
  std::error_code ec;
  const bool existed = fs::exists(dir, ec);
  if (existed && !fs::is_directory(dir, ec)) return Refuse(error, dir.string() + " is not a directory");
  if (!existed && !fs::create_directories(dir, ec))
    return Refuse(error, "cannot create the directory " + dir.string() + ": " + ec.message());
  for (const std::string_view name : kShopFiles) {
    // A name that cannot be looked up counts as taken, so nothing is written in doubt.
    if (fs::exists(dir / name, ec) || ec)
      return Refuse(error, (dir / name).string() + " already exists: a demo shop is only made where there is no shop");
  }

  WriteFailure failure;
  if (WriteShop(dir, size, today, &failure)) return true;
  if (!existed) fs::remove(dir, ec);  // only if it is still empty
  return Refuse(error, "cannot write " + failure.file.string() + ": " +
                           std::error_code(failure.error, std::generic_category()).message());
}

}  // namespace ct
