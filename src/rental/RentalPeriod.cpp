// Command 1071: the hire period the rental dialog offers first.

#include "rental/RentalPeriod.h"

#include <cstdint>
#include <optional>
#include <string>

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "platform/Ui.h"
#include "platform/PromptDialog.h"
#include "shop/Shop.h"

namespace ct {
namespace {

// The message for an invalid period spells out this limit too, so the two must change together.
constexpr std::int32_t kLongestPeriod = 14;

}  // namespace

void SetDefaultRentalPeriod(Shop& shop, Ui& ui) {
  const std::optional<std::string> answer =
      PromptDialog(ui, "Default rental period:", Format("%d", shop.config.defaultRentalDays));
  if (!answer) return;
  const std::int32_t days = ParseDecimal(*answer);
  // Zero and negative numbers are refused along with anything above 14; the old period then stays.
  if (days <= 0 || days > kLongestPeriod) {
    ui.Message("Invalid period (1-14)", "Problem", MessageButtons::Ok, MessageIcon::Warning);
    return;
  }
  // RentalDialog reads this both for the days field and for the starting hire days.
  shop.config.defaultRentalDays = days;
  ui.Message(Format("Now set to %d days.", days), "Default rental period");
}

}  // namespace ct
