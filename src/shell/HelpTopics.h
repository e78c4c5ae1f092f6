#pragma once
// The sections of the user manual that the help commands open.

#include <string_view>

namespace ct {

constexpr std::string_view kHelpContentsTopic = "Contents";  // Help > Contents and F1
constexpr std::string_view kUsingHelpTopic = "Using help";   // Help > Using help

}  // namespace ct
