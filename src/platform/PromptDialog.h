#pragma once
// The one-line question every command asks through.

#include <optional>
#include <string>
#include <string_view>

namespace ct {

class Ui;

constexpr int kPromptAnswerChars = 34;
// A file or directory name needs more room than the 34 characters of a word
// (counted in bytes of UTF-8).
constexpr int kPathAnswerChars = 255;

// OK gives the answer in capitals, at most 34 characters; Cancel gives nothing.
std::optional<std::string> PromptDialog(Ui& ui, std::string_view question, std::string_view initial = {});

// The same box asking for a file or directory name: the answer keeps the case
// it was typed in and is spelt as the file system spells names (UTF-8), at
// most kPathAnswerChars bytes; Cancel gives nothing. The initial text is a
// name in UTF-8 too.
std::optional<std::string> PathPrompt(Ui& ui, std::string_view question, std::string_view initial = {});

}  // namespace ct
