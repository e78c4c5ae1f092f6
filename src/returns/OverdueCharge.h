#pragma once
// What a late film costs, and the charges of one return handed to the settlement.

#include <array>
#include <string>

#include "records/ConfigBlock.h"
#include "records/FilmRecord.h"

namespace ct {

inline constexpr int kReturnRows = 10;

// The band price of the film's band as it stands at the return, once for every
// overdue day, in pounds. A band outside 1..9 has no price and charges nothing.
float OverdueCharge(const ConfigBlock& config, const FilmRecord& film, int days);

// By row of the return dialog: "%d, %s" of a charged film and its charge
// "%.2f"; both empty for a row without a charge.
struct OverdueRows {
  std::array<std::string, kReturnRows> itemTexts;
  std::array<std::string, kReturnRows> chargeTexts;
  float overdueTotal = 0;
};

}  // namespace ct
