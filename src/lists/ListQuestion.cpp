/*
 * Turns a list's question into its answer: None and Today return without a prompt, Year uses
 * number entry, and Day and Text share one text prompt.
 */
#include "lists/ListQuestion.h"

#include "core/Latin1.h"
#include "platform/PromptDialog.h"
#include "shop/CarefulEntry.h"
#include "shop/ClockTexts.h"

namespace ct {
namespace {

constexpr std::size_t kDateChars = 10;

}  // namespace

std::optional<ListAnswer> AskListQuestion(Shop& shop, Ui& ui, const ListQuestion& question) {
  using Kind = ListQuestion::Kind;
  ListAnswer answer;
  if (question.kind == Kind::None) return answer;
  if (question.kind == Kind::Today) {
    answer.text = DateText(shop);
    return answer;
  }
  if (question.kind == Kind::Year) {
    const std::optional<std::int32_t> year = AskWholeNumber(ui, EntryRulesOf(shop), question.text, question.initial);
    // The empty result is tested before it is read; with the default earliestYear no number is
    // refused.
    if (!year || *year < question.earliestYear) return std::nullopt;
    answer.yearLimit = *year;
    return answer;
  }
  const std::optional<std::string> typed = PromptDialog(ui, question.text, question.initial);
  if (!typed) return std::nullopt;
  if (question.kind == Kind::Day) {
    // Only the length is tested: "1/2/1996" has 8 characters and ends the list.
    if (typed->size() < kDateChars) return std::nullopt;
    answer.text = *typed;
  } else {
    answer.text = Capitals(*typed);
  }
  return answer;
}

}  // namespace ct
