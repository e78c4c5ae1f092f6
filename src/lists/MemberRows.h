#pragma once
// The rows of a member in the member lists of the list window.

#include "records/MemberRecord.h"

namespace ct {

struct Shop;
class ListRows;

// number / surname / title, initial / road
bool MemberNumberRow(Shop& shop, const MemberRecord& member, ListRows& rows);
// the same with the amount owed before the surname
bool MemberOwedRow(Shop& shop, const MemberRecord& member, ListRows& rows);
// the same with the category before the surname
bool MemberCategoryRow(Shop& shop, const MemberRecord& member, ListRows& rows);
// A block: an empty row, the member with his telephone, then one row per
// overdue item; nothing when none is overdue. A block that does not fit waits
// for the next page whole (false).
bool MemberOverdueBlock(Shop& shop, const MemberRecord& member, ListRows& rows);

}  // namespace ct
