#pragma once
// A line of free text broken into rows no wider than the printable width, as
// a typewriter would: at a space, the spaces at the break dropped. A word
// wider than a whole row is cut where the row ends, so nothing is lost.

#include <functional>
#include <string_view>
#include <vector>

namespace ct {

// How wide a text prints, in the units of `width`.
using TextMeasure = std::function<int(std::string_view)>;

// The rows of `line`, in order; an empty line is one empty row. Each row is a
// part of `line`.
std::vector<std::string_view> WrappedRows(std::string_view line, int width, const TextMeasure& measure);

}  // namespace ct
