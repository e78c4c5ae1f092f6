#pragma once
// Whether the age check at rental is on (Options, "Age check at rental"; off
// until the shop switches it on). While it is, the rental asks about members
// too young for a film's certificate, and the member form takes only a date
// of birth the check can read.

#include <string_view>

namespace ct {

struct Shop;

inline constexpr std::string_view kAgeCheckSetting = "age_check";

bool AgeCheckOn(const Shop& shop);

}  // namespace ct
