/*
 * Decides which members a list takes, in two steps. MarkedSlots and MayTake rule members out by
 * the facts kept per slot, and Selects judges the record itself.
 */
#include "lists/MemberSelection.h"

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "shop/Shop.h"

namespace ct {

bool MemberSelection::Selects(Shop&, const MemberRecord& member) const {
  switch (kind) {
    case Kind::Every: return true;
    case Kind::Owing: return member.owed != 0.0f;  // neither +0 nor -0
    case Kind::NotCategory1: return member.category != 1;
    case Kind::Active: return member.transactionOpen != 0;
    // The overdue block passes over a member without a late item.
    case Kind::Overdue: return member.transactionOpen != 0;
    // The limit year itself counts: with 1998, a last rental in 1998 is taken and one in 1999 is
    // not.
    case Kind::NotRentedSince: return LastRentalYear(member) <= answer.yearLimit;
  }
  return false;
}

bool MemberSelection::DecidedByFacts() const { return kind == Kind::Active || kind == Kind::Overdue; }

const SlotBits* MemberSelection::MarkedSlots(const MemberFacts& facts) const {
  // Null means that the kind has no marked slots to keep to, not that it takes nobody.
  return kind == Kind::Active || kind == Kind::Overdue ? &facts.open : nullptr;
}

bool MemberSelection::MayTake(const Shop& shop, const ClockReading& now, const MemberFacts& facts,
                              std::int32_t slot) const {
  switch (kind) {
    case Kind::Active: return IsOpenAt(facts, slot);
    case Kind::Overdue:
      return IsOpenAt(facts, slot) &&
             OverdueWindow(now, TextOf(shop.config.returnDeadline)).MayHoldLateItem(FactsAt(facts, slot));
    default: return true;
  }
}

int LastRentalYear(const MemberRecord& member) {
  const std::string_view stamp = TextOf(member.lastUsed);
  // "10:3005/03/1998" gives 1998; a stamp of 11 characters or fewer gives 0.
  return stamp.size() > 11 ? ParseDecimal(stamp.substr(11)) : 0;
}

}  // namespace ct
