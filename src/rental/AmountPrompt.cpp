/*
 * Repeats an amount question until the answer is cancelled or not negative.
 */
#include "rental/AmountPrompt.h"

#include "platform/Ui.h"

namespace ct {

std::optional<float> AskAmountNotNegative(Ui& ui, EntryRules rules, std::string_view question,
                                          std::string_view initial) {
  for (;;) {
    const std::optional<float> amount = AskAmount(ui, rules, question, initial);
    // Zero is accepted, and an empty result goes back at once, so Cancel ends the loop.
    if (!amount || *amount >= 0) return amount;
    ui.Message("Incorrect value", "Problem", MessageButtons::Ok, MessageIcon::Warning);
  }
}

}  // namespace ct
