#pragma once
// The people and places of the demo shop's town, all made up: Marlbridge and
// its villages, the postcode area MB (which no real town uses), and telephone
// numbers from the ranges kept free for drama.

#include <string>
#include <string_view>

#include "demo/DemoRandom.h"

namespace ct::demo {

// Surnames as often as they turn up in a British town, so that the common
// initial pairs (SM, JO, WI, BR ...) make large search buckets.
std::string_view Surname(DemoRandom& random);
// Given names, for family members and for initials.
std::string_view Forename(DemoRandom& random);
// MR, MRS, MISS, MS, DR, REV.
std::string_view MemberTitle(DemoRandom& random);

struct Address {
  std::string road;
  std::string_view area;
  std::string_view town;
  std::string postcode;
};
Address MemberAddress(DemoRandom& random);
// A landline mostly, a mobile sometimes, none now and then.
std::string Telephone(DemoRandom& random);

// The names on the films' boxes: rarer surnames than the members', so that no
// famous name comes out by chance.
std::string PerformerName(DemoRandom& random);

}  // namespace ct::demo
