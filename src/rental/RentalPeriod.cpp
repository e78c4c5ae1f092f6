// Command 1071: the hire period the rental dialog offers first.

#include "rental/RentalPeriod.h"

#include <cstdint>
#include <optional>
#include <string>

#include "core/FixedText.h"
#include "platform/Ui.h"
#include "shop/CarefulEntry.h"
#include "shop/Shop.h"

namespace ct {
namespace {

// The message below spells out this limit in its text, so the two must change together.
constexpr std::int32_t kLongestPeriod = 14;

}  // namespace

void SetDefaultRentalPeriod(Shop& shop, Ui& ui) {
  const std::optional<std::int32_t> answer =
      AskWholeNumber(ui, EntryRulesOf(shop), "Default rental period:", Format("%d", shop.config.defaultRentalDays));
  if (!answer) return;
  const std::int32_t days = *answer;
  // Both ends are allowed: 1 and 14 pass, 0 and 15 are refused. A refusal keeps the old period and
  // does not ask again.
  if (days <= 0 || days > kLongestPeriod) {
    ui.Message("Invalid period (1-14)", "Problem", MessageButtons::Ok, MessageIcon::Warning);
    return;
  }
  // RentalDialog reads this for the Days field and hireDays, so it applies from the next dialog
  // opened.
  shop.config.defaultRentalDays = days;
  ui.Message(Format("Now set to %d days.", days), "Default rental period");
}

}  // namespace ct
