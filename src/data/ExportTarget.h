#pragma once
// The file an export is to write, as the operator names it.

#include <filesystem>
#include <optional>
#include <string_view>

namespace ct {

struct Shop;
class Ui;

// Asks with `question`. None when the operator cancels or answers nothing,
// when the name is one of the shop's own files (with the message), or when
// the file is there already and the answer to "NAME is there already.
// Replace it?" (captioned `caption`) is No.
std::optional<std::filesystem::path> AskExportTarget(Shop& shop, Ui& ui, std::string_view question,
                                                     std::string_view initial, std::string_view caption);

}  // namespace ct
