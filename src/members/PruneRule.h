#pragma once
// Which members the prune offers for deletion: those who have not rented for
// six months, and those who never rented.

#include "core/Clock.h"
#include "records/MemberRecord.h"

namespace ct {

struct PruneCutOff {
  int month = 0;  // 1..12
  int year = 0;
};

// Six months before the reading's month: in March 1998, September 1997.
PruneCutOff PruneCutOffOf(const ClockReading& now);

// Live, with nothing on hire, and last used in the cut-off month or before;
// omitting debtors, only with a balance of exactly 0. A member who never rented
// ("NEW": its month and year read as 0) is offered whatever the balance.
bool IsPruneCandidate(const MemberRecord& member, PruneCutOff cutOff, bool omitDebtors);

}  // namespace ct
