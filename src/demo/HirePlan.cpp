/*
 * Decides which members hold which films, then writes that into both kinds of record. The
 * constructor makes the holdings from slots alone, and two maps lead from a film slot or a member
 * slot to its holding. Lend must run for the films before Give runs for their members, because it
 * fills in the film numbers and the total that Give copies. ItemsByHireTime likewise knows just
 * the films already lent.
 */
#include "demo/HirePlan.h"

#include <algorithm>
#include <tuple>

#include "core/FixedText.h"
#include "records/ConfigReset.h"
#include "demo/DemoDates.h"
#include "demo/DemoFilms.h"
#include "demo/DemoMembers.h"
#include "core/Calendar.h"

namespace ct::demo {
namespace {

constexpr int kLongestOut = 12;  // days, for the overdue ones
// Repeats act as weights: one day has three of the seven places, two days has two.
constexpr int kHirePeriods[] = {1, 1, 1, 2, 2, 3, 7};

int FilmsInTransaction(DemoRandom& random) {
  const int pick = random.Below(100);
  // Out of 100 draws, 0-49 give one film, 50-79 two, 80-94 three and 95-99 four.
  return pick < 50 ? 1 : pick < 80 ? 2 : pick < 95 ? 3 : 4;
}

std::tuple<int, int, int, int, int> Order(const ClockReading& r) { return {r.year, r.month, r.day, r.hour, r.minute}; }

}  // namespace

// The generator is taken by value, so planning draws from a copy. today_ is set before Plan runs,
// as Time reads it.
HirePlan::HirePlan(DemoRandom random, const ClockReading& today, const SlotLayout& members, const SlotLayout& films)
    : today_(today) {
  Plan(random, members, films);
}

void HirePlan::Plan(DemoRandom& random, const SlotLayout& members, const SlotLayout& films) {
  // About one member in sixteen has films out, and a few of them are late.
  const int wanted = std::max(3, members.LiveCount() / 16);
  // With 800 live members 50 holders are wanted and 6 of them late; the first holdings made are
  // the late ones.
  const int overdue = std::max(2, wanted / 8);
  int filmsLeft = films.LiveCount() / 3;
  // The cap on attempts ends the loop in a small shop where too few members qualify, leaving fewer
  // holders than wanted.
  for (int attempt = 0; attempt < wanted * 20 && HolderCount() < wanted && filmsLeft > 0; ++attempt) {
    const int slot = members.RandomLiveSlot(random);
    // Only members who had joined before the film went out.
    if (JoinedDaysAgo(slot, members.Slots()) <= kLongestOut || byMemberSlot_.contains(slot)) continue;
    Holding holding;
    holding.memberSlot = slot;
    const int count = std::min(FilmsInTransaction(random), filmsLeft);
    for (int tries = 0; static_cast<int>(holding.filmSlots.size()) < count && tries < count * 20; ++tries) {
      const int film = films.RandomLiveSlot(random);
      if (byFilmSlot_.contains(film)) continue;
      // Entered at once, so the same film can't be drawn twice. HolderCount() is the index this
      // holding will have once it is pushed below.
      byFilmSlot_[film] = {HolderCount(), static_cast<int>(holding.filmSlots.size())};
      holding.filmSlots.push_back(film);
    }
    if (holding.filmSlots.empty()) continue;
    filmsLeft -= static_cast<int>(holding.filmSlots.size());
    // Room for the film numbers, so that Lend can fill them in by place in whatever order the
    // films are made.
    holding.films.assign(holding.filmSlots.size(), 0);
    Time(holding, HolderCount() < overdue, random);
    byMemberSlot_[slot] = HolderCount();
    holdings_.push_back(std::move(holding));
  }
}

// Late hires went out at least 5 days ago for about 1 to 3 days. For the others the period is
// stretched a day at a time, up to 14, and Lend charges for the stretched period.
void HirePlan::Time(Holding& h, bool overdue, DemoRandom& random) const {
  if (overdue) {
    h.daysAgo = random.Between(5, kLongestOut);
    h.days = random.Between(1, 3);
  } else {
    h.daysAgo = OpenedToday(today_) ? random.Between(0, 3) : random.Between(1, 3);
    // A film out for 3 days with a period of 1 drawn gets 3, so it isn't due before today.
    h.days = std::max(random.Pick(kHirePeriods), h.daysAgo);
  }
  h.hiredAt = OpeningMoment(today_, h.daysAgo, random);
  h.hireStamp = StampText(h.hiredAt);
  h.dueStamp = DueStampAt(h.hiredAt, h.days);
  // Those not meant to be late are due back after the next deadline.
  while (!overdue && h.days < 14 && OverdueDaysAt(today_, kResetReturnDeadline, h.dueStamp) > 0)
    h.dueStamp = DueStampAt(h.hiredAt, ++h.days);
}

int HirePlan::HiredDaysAgo(int filmSlot) const {
  const auto at = byFilmSlot_.find(filmSlot);
  return at == byFilmSlot_.end() ? -1 : holdings_[static_cast<std::size_t>(at->second.holding)].daysAgo;
}

// Call once for each film made: a second call would count the rental and its charge again. The
// charge band must be at least 1, as it indexes the prices less one.
void HirePlan::Lend(int filmSlot, FilmRecord& film) {
  const auto at = byFilmSlot_.find(filmSlot);
  if (at == byFilmSlot_.end()) return;
  Holding& h = holdings_[static_cast<std::size_t>(at->second.holding)];
  const std::int32_t member = h.memberSlot + 1;
  const float price = static_cast<float>(kResetBandPrices[film.chargeBand - 1]) / 100.0f;

  film.rentalCount += 1;
  film.totalRevenue += price;
  SetText(film.lastHireDate, h.hireStamp);
  film.onHireTo = member;
  SetText(film.returnDate, h.dueStamp);
  // Oldest first, and shifted in this order so nothing is overwritten too soon: 5, 8, 11 becomes
  // 8, 11, 20 for member 20.
  film.lastHiredBy[0] = film.lastHiredBy[1];
  film.lastHiredBy[1] = film.lastHiredBy[2];
  film.lastHiredBy[2] = member;

  const float charge = price * static_cast<float>(h.days);
  h.films[static_cast<std::size_t>(at->second.place)] = film.number;
  h.total += charge;
  items_.push_back({film.number, film.chargeBand, CategoryIndex(film), charge, h.hiredAt});
}

void HirePlan::Give(int memberSlot, MemberRecord& m) const {
  const auto at = byMemberSlot_.find(memberSlot);
  if (at == byMemberSlot_.end()) return;
  const Holding& h = holdings_[static_cast<std::size_t>(at->second)];
  // A stopped card is made good again at the counter before a rental.
  if (m.category >= 1000) {
    m.category = 1;
    SetText(m.comment, "");
  }
  // Read before lastUsed is overwritten below. For a "NEW" member the count replaces totalHired
  // instead of adding to it.
  const bool first = TextOf(m.lastUsed) == "NEW";
  const int count = static_cast<int>(h.films.size());
  m.totalHired = first ? count : m.totalHired + count;
  // The films of the last visit came back as these went out.
  SetText(m.lastReturned, first ? "" : h.hireStamp);
  SetText(m.lastUsed, h.hireStamp);
  m.transactionOpen = 2;
  m.transactionTotal = h.total;
  for (int i = 0; i < count; ++i) {
    m.onHireFilms[i] = h.films[static_cast<std::size_t>(i)];
    SetText(m.onHireOut[i], h.hireStamp);
    SetText(m.onHireDue[i], h.dueStamp);
  }
}

std::vector<HiredItem> HirePlan::ItemsByHireTime() const {
  std::vector<HiredItem> items = items_;
  // Times are compared to the minute; films of equal time stay in the order they were lent.
  std::stable_sort(items.begin(), items.end(),
                   [](const HiredItem& a, const HiredItem& b) { return Order(a.hiredAt) < Order(b.hiredAt); });
  return items;
}

}  // namespace ct::demo
