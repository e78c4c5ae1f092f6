/*
 * Decides whether a film may go out to a member, asking the clerk when age stands in the way. The
 * certificate is read first, then the birth date is parsed and the age on the shop's current date
 * compared with it; a missing or unreadable date leads to a question, not a refusal.
 */
#include "rental/AgeCheck.h"

#include <cctype>
#include <string>

#include "core/BirthDate.h"
#include "core/FixedText.h"
#include "platform/Ui.h"
#include "records/FilmRecord.h"
#include "shop/Shop.h"
#include "shop/SettingChange.h"
#include "shop/ClockTexts.h"

namespace ct {

std::optional<int> CertificateAge(std::string_view certificate) {
  std::size_t at = 0;
  while (at < certificate.size() && !std::isdigit(static_cast<unsigned char>(certificate[at]))) ++at;
  int age = 0;
  std::size_t digits = 0;
  // Only the first run of digits counts, so "12A" gives 12 and "R18" gives 18.
  for (; at < certificate.size() && std::isdigit(static_cast<unsigned char>(certificate[at])); ++at, ++digits)
    age = age * 10 + (certificate[at] - '0');
  // The digit count keeps out a run such as "012", whose value alone would pass as 12.
  if (digits != 2 || (age != 12 && age != 15 && age != 18)) return std::nullopt;
  return age;
}

namespace {

// A film the member may be too young for goes out only on a deliberate Yes:
// Enter, pressed out of habit, keeps it back.
bool RentAnyway(Ui& ui, const std::string& question) {
  return ui.MessageWithDefault(question, "Age check", MessageButtons::YesNo, MessageIcon::Warning, Reply::No) ==
         Reply::Yes;
}

}  // namespace

bool PassesAgeCheck(Shop& shop, Ui& ui, const MemberRecord& member, const FilmRecord& film) {
  if (!AgeCheckOn(shop)) return true;
  const std::optional<int> age = CertificateAge(TextOf(film.certificate));
  if (!age) return true;
  const ClockReading now = ReadClock(shop);
  const std::string_view given = TrimmedBirthDate(TextOf(member.dateOfBirth));
  const std::optional<CalendarDate> born = ParseBirthDate(given, now.year);
  if (!born)
    return RentAnyway(ui, Format("Date of birth not known (%s). Rent anyway?",
                                 given.empty() ? "none" : std::string(given).c_str()));
  // Reaching the age today is enough: a member turning 15 today passes for a 15 film.
  if (AgeOn(*born, {now.day, now.month, now.year}) >= *age) return true;
  return RentAnyway(ui, Format("Member is under %d. Rent anyway?", *age));
}

void ToggleAgeCheck(Shop& shop, Ui& ui) {
  ToggleSetting(shop, ui, kAgeCheckSetting, false);
}

}  // namespace ct
