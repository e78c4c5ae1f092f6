#pragma once
// The one-line question every command asks through.

#include <optional>
#include <string>
#include <string_view>

namespace ct {

class Ui;

constexpr int kPromptAnswerChars = 34;

// OK gives the answer in capitals, at most 34 characters; Cancel gives nothing.
std::optional<std::string> PromptDialog(Ui& ui, std::string_view question, std::string_view initial = {});

}  // namespace ct
