#pragma once
// The shop's settings and running totals, stored whole as "ct.cfg". The layout
// is the file's: every byte not named is reserved and travels with the block
// unread, so a block loaded and saved again is the same file.

#include <cstddef>
#include <cstdint>

#include "core/Clock.h"

namespace ct {

#pragma pack(push, 1)

// A moment as the block stores it: five int32 in this order.
struct TimeFields {
  std::int32_t minute;
  std::int32_t hour;
  std::int32_t day;
  std::int32_t month;
  std::int32_t year;
};
static_assert(sizeof(TimeFields) == 20);

struct ConfigBlock {
  static constexpr int kBands = 9;
  static constexpr int kCategories = 9;
  static constexpr int kRecentItems = 18;
  static constexpr int kDailyTakingsDays = 401;

  char returnDeadline[6];                              // "HH:MM" and a zero byte
  std::uint8_t reserved6[3];
  char categoryCodes[kCategories][3];                  // code k at [k - 1], no terminators
  std::uint8_t reserved36[4];                          // the price slot of an unused band 0
  std::int32_t bandPrices[kBands];                     // pence; band b at [b - 1]
  std::int32_t lastRunDay;                             // day of the month; 0 in a block never run
  float takingsToday;
  float takingsYesterday;
  std::int32_t returnsToday;
  std::uint8_t reserved92[4];
  std::int32_t recentReturns[kRecentItems];            // film numbers, oldest first
  std::int32_t rentalsToday;
  std::uint8_t reserved172[4];
  std::int32_t recentRentals[kRecentItems];            // film numbers, oldest first
  TimeFields switchOffTime;                            // the last orderly exit
  std::uint8_t reserved268[20];
  TimeFields backupTime;
  std::uint8_t reserved308[180];
  std::int32_t bandRentalsToday[10];                   // [0] all items, [b] band b, [9] also the odd ones
  std::int32_t bandRentalsMonth[10];
  std::int32_t categoryRentalsToday[10];               // category code k at [k - 1]
  std::int32_t categoryRentalsMonth[10];
  std::int32_t rentalsYesterday;
  std::int32_t returnsYesterday;
  std::int32_t defaultRentalDays;                      // 1..14
  std::int32_t newSearches;                            // 1 on, 0 off
  std::uint8_t reserved664[8];
  std::int32_t tillOpenChar;                           // 0..255
  std::uint8_t reserved676[4];
  std::int32_t tillPort;                               // 0 = COM1, 1 = COM2
  std::int32_t noDayMultiply;                          // 1: one price per item whatever the days
  std::int32_t newMembersToday;
  std::uint8_t reserved692[196];
  std::int32_t transactionNumber;                      // the next rental transaction
  std::int32_t returnAll;                              // nonzero = on
  char password[4];                                    // no terminator
  std::uint8_t reserved900[2];
  std::int32_t passwordAttempts;
  std::int32_t passwordEntries;
  std::uint8_t reserved910[40];
  float dailyTakings[kDailyTakingsDays];               // [0] the last day before today, then older
  std::uint8_t reserved2554[316];
};

#pragma pack(pop)

static_assert(sizeof(ConfigBlock) == 2870);
static_assert(offsetof(ConfigBlock, returnDeadline) == 0);
static_assert(offsetof(ConfigBlock, categoryCodes) == 9);
static_assert(offsetof(ConfigBlock, bandPrices) == 40);
static_assert(offsetof(ConfigBlock, lastRunDay) == 76);
static_assert(offsetof(ConfigBlock, takingsToday) == 80);
static_assert(offsetof(ConfigBlock, takingsYesterday) == 84);
static_assert(offsetof(ConfigBlock, returnsToday) == 88);
static_assert(offsetof(ConfigBlock, recentReturns) == 96);
static_assert(offsetof(ConfigBlock, rentalsToday) == 168);
static_assert(offsetof(ConfigBlock, recentRentals) == 176);
static_assert(offsetof(ConfigBlock, switchOffTime) == 248);
static_assert(offsetof(ConfigBlock, backupTime) == 288);
static_assert(offsetof(ConfigBlock, bandRentalsToday) == 488);
static_assert(offsetof(ConfigBlock, bandRentalsMonth) == 528);
static_assert(offsetof(ConfigBlock, categoryRentalsToday) == 568);
static_assert(offsetof(ConfigBlock, categoryRentalsMonth) == 608);
static_assert(offsetof(ConfigBlock, rentalsYesterday) == 648);
static_assert(offsetof(ConfigBlock, returnsYesterday) == 652);
static_assert(offsetof(ConfigBlock, defaultRentalDays) == 656);
static_assert(offsetof(ConfigBlock, newSearches) == 660);
static_assert(offsetof(ConfigBlock, tillOpenChar) == 672);
static_assert(offsetof(ConfigBlock, tillPort) == 680);
static_assert(offsetof(ConfigBlock, noDayMultiply) == 684);
static_assert(offsetof(ConfigBlock, newMembersToday) == 688);
static_assert(offsetof(ConfigBlock, transactionNumber) == 888);
static_assert(offsetof(ConfigBlock, returnAll) == 892);
static_assert(offsetof(ConfigBlock, password) == 896);
static_assert(offsetof(ConfigBlock, passwordAttempts) == 902);
static_assert(offsetof(ConfigBlock, passwordEntries) == 906);
static_assert(offsetof(ConfigBlock, dailyTakings) == 950);
static_assert(offsetof(ConfigBlock, reserved2554) == 2554);

// The stored form of a clock reading (the exit and backup stamps).
inline TimeFields TimeFieldsOf(const ClockReading& reading) {
  return {reading.minute, reading.hour, reading.day, reading.month, reading.year};
}

}  // namespace ct
