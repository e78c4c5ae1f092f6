#pragma once
// The operations-log entry of a member amendment: the logged details before
// and after, so every change can be traced.

#include <string>
#include <string_view>

#include "records/MemberRecord.h"

namespace ct {

// From the entry prefix ("\r\nHH:MM DD/MM/YYYY") to the closing line break.
// Name, address, telephone, category, comment, card (masked) and hire count;
// the PIN, family names, dates, balance and hire data are not logged.
std::string MemberAmendmentEntry(std::string_view prefix, const MemberRecord& before, const MemberRecord& after);

}  // namespace ct
