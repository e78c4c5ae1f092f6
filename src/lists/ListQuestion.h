#pragma once
// What a list asks after its start number, and the answer its selection takes:
// a text such as a category, a day, a year, or today's date without asking.

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace ct {

struct Shop;
class Ui;

struct ListAnswer {
  std::string text;   // a category, format, actor or director, or a day "DD/MM/YYYY"
  int yearLimit = 0;  // the last year of a last hire or rental still taken
};

struct ListQuestion {
  enum class Kind {
    None,
    Text,   // the answer in capitals
    Day,    // the answer as typed; shorter than "DD/MM/YYYY" ends the list
    Year,   // the answer as a number; before earliestYear ends the list
    Today,  // nothing asked: today's date
  };
  Kind kind = Kind::None;
  std::string_view text{};
  std::string_view initial{};
  int earliestYear = std::numeric_limits<int>::min();
};

// Nothing when the question was cancelled or its answer refused.
std::optional<ListAnswer> AskListQuestion(Shop& shop, Ui& ui, const ListQuestion& question);

}  // namespace ct
