#pragma once
// The member lists: on screen all members from a number, those owing money or
// in credit, those outside category 1, the active ones and the overdue items
// by member; in print the members by number, active, owing or in credit, not
// in category 1 and not rented since a year.

#include "lists/IndexList.h"
#include "lists/IndexListPrint.h"

namespace ct {

namespace member_lists {
extern const IndexList<MemberRecord> kFromNumber;
extern const IndexList<MemberRecord> kOwing;
extern const IndexList<MemberRecord> kNotCategory1;
extern const IndexList<MemberRecord> kActive;
extern const IndexList<MemberRecord> kOverdue;

extern const PrintedList<MemberRecord> kPrintFromNumber;
extern const PrintedList<MemberRecord> kPrintActive;
extern const PrintedList<MemberRecord> kPrintOwing;
extern const PrintedList<MemberRecord> kPrintNotCategory1;
extern const PrintedList<MemberRecord> kPrintNotRentedSince;
}  // namespace member_lists

}  // namespace ct
