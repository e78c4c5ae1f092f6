#include "lists/MemberSelection.h"

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "lists/OverdueItems.h"

namespace ct {

bool MemberSelection::Selects(Shop& shop, const MemberRecord& member) const {
  switch (kind) {
    case Kind::Every: return true;
    case Kind::Owing: return member.owed != 0.0f;  // neither +0 nor -0
    case Kind::NotCategory1: return member.category != 1;
    case Kind::Active: return member.transactionOpen != 0;
    case Kind::Overdue: return member.transactionOpen != 0 && !OverdueItems(shop, member).empty();
    case Kind::NotRentedSince: return LastRentalYear(member) <= answer.yearLimit;
  }
  return false;
}

bool MemberSelection::DecidedByFacts() const { return kind == Kind::Active || kind == Kind::Overdue; }

bool MemberSelection::MayTake(const Shop&, const ClockReading& now, const MemberSlotFacts& facts) const {
  switch (kind) {
    case Kind::Active: return IsOpen(facts);
    case Kind::Overdue: return OverdueWindow(now).MayHoldLateItem(facts);
    default: return true;
  }
}

int LastRentalYear(const MemberRecord& member) {
  const std::string_view stamp = TextOf(member.lastUsed);
  return stamp.size() > 11 ? ParseDecimal(stamp.substr(11)) : 0;
}

}  // namespace ct
