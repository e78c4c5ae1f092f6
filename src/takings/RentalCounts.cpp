#include "takings/RentalCounts.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/FixedText.h"
#include "platform/Ui.h"
#include "rental/ChargeBandDialog.h"
#include "shop/Shop.h"

namespace ct {
namespace {

// Either button closes it; whatever was typed into the fields is dropped.
void ShowCounts(Ui& ui, std::string caption, const std::array<std::string, 9>& texts) {
  DialogModel dialog = ChargeBandDialog(std::move(caption), texts);
  ui.RunDialog(dialog);
}

std::array<std::string, 9> CategoryTexts(const Shop& shop, const std::int32_t (&counts)[10]) {
  std::array<std::string, 9> texts;
  for (int k = 1; k <= 9; ++k)
    texts[k - 1] = std::string(TextOf(shop.config.categoryCodes[k - 1])) + Format(" %d", counts[k - 1]);
  return texts;
}

// Band b is counted at [b]; [0] holds the total, which is not shown.
std::array<std::string, 9> BandTexts(const std::int32_t (&counts)[10]) {
  std::array<std::string, 9> texts;
  for (int b = 1; b <= 9; ++b) texts[b - 1] = Format("%d", counts[b]);
  return texts;
}

}  // namespace

void RentalsByCategory(Shop& shop, Ui& ui) {
  ShowCounts(ui, "Rentals by category: Today", CategoryTexts(shop, shop.config.categoryRentalsToday));
  ShowCounts(ui, "Rentals by category: Month", CategoryTexts(shop, shop.config.categoryRentalsMonth));
}

void RentalsByBand(Shop& shop, Ui& ui) {
  ShowCounts(ui, "Rentals by charge band: Today", BandTexts(shop.config.bandRentalsToday));
  ShowCounts(ui, "Rentals by charge band: Month", BandTexts(shop.config.bandRentalsMonth));
}

}  // namespace ct
