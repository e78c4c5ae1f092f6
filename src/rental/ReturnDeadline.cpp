// Command 1057: the time by which a hired film is due back on its due day.
// The deadline is read by character position, so the hour is always stored
// with two digits.

#include "rental/ReturnDeadline.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "platform/Ui.h"
#include "platform/PromptDialog.h"
#include "shop/Shop.h"

namespace ct {
namespace {

// The deadline an answer gives, or nothing when it is not a valid time.
std::optional<std::string> DeadlineFromAnswer(std::string_view answer) {
  const std::int32_t hour = ParseDecimal(answer);
  std::string text(answer);
  if (text.size() >= 2 && text[1] == ':') {
    // "H:MM": the hour gains its zero and whatever follows the minutes goes.
    text = std::string("0") + text[0] + ':' + std::string(answer.substr(2, 2));
  }
  if (text.size() != 5 || text[2] != ':') return std::nullopt;
  // The overdue rule reads the four digits by position.
  for (const std::size_t at : {0u, 1u, 3u, 4u})
    if (text[at] < '0' || text[at] > '9') return std::nullopt;
  const std::int32_t minutes = ParseDecimal(std::string_view(text).substr(3));
  if (hour < 0 || hour > 23 || minutes < 0 || minutes > 59) return std::nullopt;
  return text;
}

}  // namespace

void SetReturnDeadline(Shop& shop, Ui& ui) {
  const std::optional<std::string> answer =
      PromptDialog(ui, "Return deadline (HH:MM):", TextOf(shop.config.returnDeadline));
  if (!answer) return;
  const std::optional<std::string> deadline = DeadlineFromAnswer(*answer);
  if (!deadline) {
    ui.Message("Invalid time", "Problem", MessageButtons::Ok, MessageIcon::Warning);
    return;
  }
  SetText(shop.config.returnDeadline, *deadline);
  ui.Message(*deadline, "Return deadline");
}

}  // namespace ct
