#pragma once
// Which members have films out, decided before any record is made so that
// both sides can be written in one pass each: the films learn who has them,
// the members which films they hold, with the same hire and due stamps.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Clock.h"
#include "records/FilmRecord.h"
#include "records/MemberRecord.h"
#include "demo/DemoRandom.h"
#include "demo/SlotLayout.h"

namespace ct::demo {

// One member's open rental transaction: all the films went out together.
struct Holding {
  int memberSlot = 0;
  ClockReading hiredAt{};
  int daysAgo = 0;
  int days = 1;  // the hire period
  std::string hireStamp, dueStamp;
  std::vector<int> filmSlots;       // in place order
  std::vector<std::int32_t> films;  // their numbers, once made
  float total = 0;                  // what the transaction came to
};

// A film out on hire, for the day's totals.
struct HiredItem {
  std::int32_t film = 0;
  std::int32_t band = 0;
  int category = -1;  // index of the film's category code, -1 for none
  float charge = 0;
  ClockReading hiredAt{};
};

class HirePlan {
 public:
  HirePlan(DemoRandom random, const ClockReading& today, const SlotLayout& members, const SlotLayout& films);

  // How many days ago the film of `slot` went out, or -1 if it is in the shop.
  int HiredDaysAgo(int filmSlot) const;
  // Sends the film just made for `slot` out, if the plan says so.
  void Lend(int filmSlot, FilmRecord& film);
  // Hands the member just made for `slot` the films the plan gives them.
  void Give(int memberSlot, MemberRecord& member) const;

  // Every film out, the longest out first.
  std::vector<HiredItem> ItemsByHireTime() const;
  int HolderCount() const { return static_cast<int>(holdings_.size()); }

 private:
  struct Place {
    int holding = 0;
    int place = 0;
  };
  void Plan(DemoRandom& random, const SlotLayout& members, const SlotLayout& films);
  void Time(Holding& holding, bool overdue, DemoRandom& random) const;

  ClockReading today_;
  std::vector<Holding> holdings_;
  std::unordered_map<int, int> byMemberSlot_;
  std::unordered_map<int, Place> byFilmSlot_;
  std::vector<HiredItem> items_;
};

}  // namespace ct::demo
