/*
 * Tests a member's last-used month and year against a cut-off six months before a clock reading.
 */
#include "members/PruneRule.h"

#include <string_view>

#include "core/Conversions.h"

namespace ct {

namespace {

// Characters of the stamp as a decimal number; a NUL among them ends it.
int StampNumber(const StampText& stamp, std::size_t from, std::size_t count) {
  return ParseDecimal(std::string_view(stamp + from, count));
}

}  // namespace

PruneCutOff PruneCutOffOf(const ClockReading& now) {
  PruneCutOff cutOff{now.month - 6, now.year};
  // June 1998 gives month 0, which becomes December 1997; July gives January 1998 and needs no
  // borrowing.
  if (cutOff.month < 1) {
    cutOff.month += 12;
    cutOff.year -= 1;
  }
  return cutOff;
}

bool IsPruneCandidate(const MemberRecord& member, PruneCutOff cutOff, bool omitDebtors) {
  if (member.number < 1 || member.transactionOpen != 0) return false;
  const int month = StampNumber(member.lastUsed, 8, 2);
  const int year = StampNumber(member.lastUsed, 11, 4);
  if (month == 0 || year == 0) return true;
  // With a cut-off of September 1997, December 1996 lapses by its year and September 1997 by its
  // month, but October 1997 does not.
  const bool lapsed = year < cutOff.year || (year == cutOff.year && month <= cutOff.month);
  return lapsed && (!omitDebtors || member.owed == 0);
}

}  // namespace ct
