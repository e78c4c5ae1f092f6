#pragma once
// A new shop filled with a believable demo: members with names and addresses,
// films on every shelf, some of them out on hire (a couple overdue), stock
// lines, reservations, and over a year of takings. The same size and seed give
// the same files byte for byte, so benchmarks can make large shops at will.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/Clock.h"
#include "records/ShopFiles.h"

namespace ct {

struct DemoSize {
  int members = 400;  // live members; about one slot in a hundred more holds a deleted one
  int films = 600;    // live films, likewise
  std::uint64_t seed = 1998;
};

// What the files will hold, deleted records included.
struct DemoRecordCounts {
  int memberRecords = 0;
  int filmRecords = 0;
  int stockRecords = 0;
};
DemoRecordCounts CountDemoRecords(const DemoSize& size);

// The files of a shop. A demo is only made where none of them exists yet.
inline constexpr std::string_view kShopFiles[] = {kMemberFile, kFilmFile, kStockFile, kConfigFile,
                                                  kReservationFile, kLogFile, kOldLogFile};

// Makes the shop in `dir` (created if missing), dated `today`: the last run
// day is today, so the first start carries the day on. Refuses a directory
// holding any shop file. Either every file is written or none: on failure
// nothing is left behind and `error` says why.
bool CreateDemoShop(const std::filesystem::path& dir, const DemoSize& size, const ClockReading& today,
                    std::string* error);

}  // namespace ct
