#pragma once
// The age check at rental: a film certified 12, 15 or 18 for a member whose
// date of birth makes him younger than that, or does not say. Off until the
// shop switches it on (Options, "Age check at rental"); kept in the settings
// file.

#include <optional>
#include <string_view>

#include "shop/AgeCheckSetting.h"

namespace ct {

struct Shop;
class Ui;
struct FilmRecord;
struct MemberRecord;

// 12, 15 or 18 for a certificate naming that age ("12", "12A", "15", "R18");
// nothing for any other.
std::optional<int> CertificateAge(std::string_view certificate);

// True when the member may take the film: the check is off, the certificate
// names no age, the member is old enough, or the clerk answers Yes to "Member
// is under %d. Rent anyway?" or, for a date of birth that is no date, to "Date
// of birth not known (%s). Rent anyway?". Both questions default to No.
bool PassesAgeCheck(Shop& shop, Ui& ui, const MemberRecord& member, const FilmRecord& film);

// Options, "Age check at rental": on and off.
void ToggleAgeCheck(Shop& shop, Ui& ui);

}  // namespace ct
