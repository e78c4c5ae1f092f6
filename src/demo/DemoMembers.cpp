/*
 * Makes one believable member record per call, drawing names, address, category and notes at
 * random and then a rental history that fits the join date. Make works out the join date from the
 * slot and hands it to Rentals, which keeps the later dates between then and today. The draws come
 * from one generator, so the same seed and the same order of calls give the same members.
 */
#include "demo/DemoMembers.h"

#include <algorithm>
#include <string>

#include "core/FixedText.h"
#include "demo/DemoDates.h"
#include "demo/DemoNames.h"

namespace ct::demo {
namespace {

constexpr int kJoinSpanDays = 2900;

const char* const kComments[] = {
    "PREFERS HORROR",     "ASK FOR ID",     "STAFF",           "WANTS NEW RELEASES", "NO 18S FOR CHILDREN",
    "HUSBAND ALSO RENTS", "CHECK ADDRESS",  "ALWAYS LATE",     "RESERVES BY PHONE",  "LIKES WESTERNS",
    "FRIEND OF OWNER",    "PAYS BY CHEQUE", "COLLECTS SCI-FI", "DEAF - SPEAK UP",    "WEEKENDS ONLY",
};
// The pound sign is Latin-1 0xA3; the literal breaks after it so that the
// digits do not join the escape.
const char* const kCardNotes[] = {"VISA SEEN", "ACCESS SEEN", "SWITCH SEEN", ("DEPOSIT \xA3" "10 PAID"),
                                  "DRIVING LICENCE SEEN"};
// What a transaction came to: one to three films at the band prices.
constexpr float kTransactionTotals[] = {1.00f, 1.25f, 1.50f, 1.50f, 2.00f, 2.00f,
                                        2.50f, 3.00f, 3.50f, 4.00f, 4.50f, 6.00f};

std::string Initials(DemoRandom& random) {
  const char first = Forename(random)[0];
  if (!random.Percent(25)) return std::string(1, first);
  const char second = Forename(random)[0];
  return {first, ' ', second};
}

}  // namespace

// With 100 slots, slot 0 gives 99 * 2900 / 100 = 2871 days and slot 99 gives 0. The product is
// taken in 64 bits because millions of slots times 2900 overflow an int.
int JoinedDaysAgo(int slot, int slots) {
  return static_cast<int>(static_cast<std::int64_t>(slots - 1 - slot) * kJoinSpanDays / slots);
}

MemberMaker::MemberMaker(DemoRandom random, const ClockReading& today, const SlotLayout& members,
                         const SlotLayout& films)
    : random_(random), today_(today), members_(members), films_(films) {}

MemberRecord MemberMaker::Make(int slot) {
  DemoRandom& r = random_;
  MemberRecord m{};
  m.number = members_.NumberAt(slot);
  SetText(m.title, MemberTitle(r));
  SetText(m.initial, Initials(r));
  const std::string_view surname = Surname(r);
  SetText(m.surname, surname);
  const Address address = MemberAddress(r);
  SetText(m.road, address.road);
  SetText(m.area, address.area);
  SetText(m.town, address.town);
  SetText(m.postcode, address.postcode);
  SetText(m.telephone, Telephone(r));

  const int kind = r.Below(100);
  // Draws 0 to 89 give category 1, 90 to 93 give 2, 94 to 96 give 3, 97 and 98 the stopped card,
  // and 99 gives 2000.
  m.category = kind < 90 ? 1 : kind < 94 ? 2 : kind < 97 ? 3 : kind < 99 ? kStoppedCardCategory : 2000;
  if (r.Percent(35)) SetText(m.pin, Format("%04d", r.Below(10000)));
  if (m.category == kStoppedCardCategory)
    SetText(m.comment, "CARD REPORTED LOST");
  else if (m.category == 2000)
    SetText(m.comment, "SUSPENDED - FINES UNPAID");
  else if (r.Percent(12))
    SetText(m.comment, r.Pick(kComments));
  if (r.Percent(8)) SetText(m.creditCard, r.Pick(kCardNotes));
  if (r.Percent(30)) {
    SetText(m.family1, std::string(Forename(r)) + ' ' + std::string(surname));
    if (r.Percent(30)) SetText(m.family2, std::string(Forename(r)) + ' ' + std::string(surname));
  }
  if (r.Percent(25)) {
    const int age = r.Between(18, 75);
    SetText(m.dateOfBirth, DateTextBefore(today_, age * 365 + r.Below(365)));
  } else {
    SetText(m.dateOfBirth, "N/A");
  }
  const int joined = JoinedDaysAgo(slot, members_.Slots());
  SetText(m.joinDate, DateTextBefore(today_, joined));
  Rentals(m, joined);
  return m;
}

void MemberMaker::Rentals(MemberRecord& m, int joined) {
  DemoRandom& r = random_;
  // Some never come back after joining; those who joined today have not had the chance.
  if (joined == 0 || r.Percent(7)) {
    SetText(m.lastUsed, "NEW");
    return;
  }
  const bool lapsed = r.Percent(30);
  // min holds both ranges inside the membership: for joined = 5 a lapsed member gets exactly 5 and
  // others 1 to 5. The result is at least 1, which the draw for the return below relies on.
  const int lastUsed = lapsed ? r.Between(std::min(22, joined), joined) : r.Between(1, std::min(21, joined));
  const int weeklyRate = r.Between(20, 250);  // items per hundred weeks
  const int weeks = (joined - lastUsed) / 7 + 1;
  // Joined 705 days ago, last used 5 days ago, rate 50: 101 weeks * 50 / 100 gives 50 items.
  m.totalHired = std::max(1, weeks * weeklyRate / 100);
  SetText(m.lastUsed, StampText(OpeningMoment(today_, lastUsed, r)));
  // The films came back a day or three later.
  const int returned = lastUsed - r.Between(1, std::min(lastUsed, 3));
  SetText(m.lastReturned, StampText(OpeningMoment(today_, returned, r)));
  // Filled from the last place backwards: with 3 hires only places 9, 8 and 7 are set and the rest
  // stay 0.
  for (int i = 9; i >= 0 && 9 - i < m.totalHired; --i) m.lastItems[i] = films_.RandomLiveNumber(r);

  const int balance = r.Below(100);
  if (m.category == 2000 || balance < 6)
    m.owed = static_cast<float>(r.Between(1, 24)) * 0.5f;
  else if (balance < 9)
    m.owed = -static_cast<float>(r.Between(1, 20)) * 0.5f;
  m.transactionTotal = r.Pick(kTransactionTotals);
}

}  // namespace ct::demo
