#pragma once
// The 16-byte time-and-date field of the records: the 15 characters TimeStamp
// makes ("HH:MMDD/MM/YYYY") and a NUL. Read and set it with TextOf / SetText.

#include <cstddef>

namespace ct {

inline constexpr std::size_t kStampTextSize = 16;
using StampText = char[kStampTextSize];

}  // namespace ct
