/*
 * Repeats a prompt until it gets an amount it can accept or the user cancels.
 */
#include "rental/AmountPrompt.h"

#include <string>

#include "core/Conversions.h"
#include "platform/Ui.h"
#include "platform/PromptDialog.h"

namespace ct {

std::optional<float> AskAmountNotNegative(Ui& ui, std::string_view question, std::string_view initial) {
  for (;;) {
    const std::optional<std::string> answer = PromptDialog(ui, question, initial);
    if (!answer) return std::nullopt;
    const float amount = ParseAmount(*answer);
    // A NaN would fail this comparison too and be asked for again.
    if (amount >= 0) return amount;
    // The next round starts from initial again, not from the refused text.
    ui.Message("Incorrect value", "Problem", MessageButtons::Ok, MessageIcon::Warning);
  }
}

}  // namespace ct
