#include "rental/AgeCheck.h"

#include <cctype>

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
  for (; at < certificate.size() && std::isdigit(static_cast<unsigned char>(certificate[at])); ++at, ++digits)
    age = age * 10 + (certificate[at] - '0');
  if (digits != 2 || (age != 12 && age != 15 && age != 18)) return std::nullopt;
  return age;
}

bool PassesAgeCheck(Shop& shop, Ui& ui, const MemberRecord& member, const FilmRecord& film) {
  if (!shop.settings.GetBool(kAgeCheckSetting, false)) return true;
  const std::optional<int> age = CertificateAge(TextOf(film.certificate));
  if (!age) return true;
  const ClockReading now = ReadClock(shop);
  const std::optional<CalendarDate> born = ParseBirthDate(TextOf(member.dateOfBirth), now.year);
  if (!born) return true;
  if (AgeOn(*born, {now.day, now.month, now.year}) >= *age) return true;
  return ui.Message(Format("Member is under %d. Rent anyway?", *age), "Age check", MessageButtons::YesNo,
                    MessageIcon::Warning) == Reply::Yes;
}

void ToggleAgeCheck(Shop& shop, Ui& ui) {
  ToggleSetting(shop, ui, kAgeCheckSetting, false);
}

}  // namespace ct
