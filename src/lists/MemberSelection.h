#pragma once
// Which members a member list takes, shared by the lists on screen and in
// print: every member, those owing money or in credit, those outside category
// 1, those with films out, or those who have not rented since a year.

#include "lists/ListQuestion.h"
#include "records/MemberRecord.h"

namespace ct {

struct Shop;

struct MemberSelection {
  enum class Kind { Every, Owing, NotCategory1, Active, NotRentedSince };
  Kind kind = Kind::Every;
  ListAnswer answer;  // NotRentedSince: the year

  bool Selects(Shop& shop, const MemberRecord& member) const;
};

// The year written from character 11 of the last rental stamp. A member who
// never rented ("NEW") reads as year 0, so he is on every not-rented-since list.
int LastRentalYear(const MemberRecord& member);

}  // namespace ct
