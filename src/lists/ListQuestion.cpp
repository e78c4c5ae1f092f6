#include "lists/ListQuestion.h"

#include "core/Conversions.h"
#include "core/Latin1.h"
#include "platform/PromptDialog.h"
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
  const std::optional<std::string> typed = PromptDialog(ui, question.text, question.initial);
  if (!typed) return std::nullopt;
  switch (question.kind) {
    case Kind::Text: answer.text = Capitals(*typed); break;
    case Kind::Day:
      if (typed->size() < kDateChars) return std::nullopt;
      answer.text = *typed;
      break;
    case Kind::Year:
      answer.yearLimit = ParseDecimal(*typed);
      if (answer.yearLimit < question.earliestYear) return std::nullopt;
      break;
    case Kind::None:
    case Kind::Today: break;
  }
  return answer;
}

}  // namespace ct
