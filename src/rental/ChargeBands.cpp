// Commands 1053 and 1007: the band prices and the category codes, edited in
// dialog 812. A field that does not hold a valid value keeps its setting
// without a word; the others are taken.

#include "rental/ChargeBands.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "platform/Ui.h"
#include "rental/ChargeBandDialog.h"
#include "shop/Shop.h"

namespace ct {
namespace {

constexpr std::int32_t kLowestBandPrice = 1;
constexpr std::int32_t kHighestBandPrice = 19999;
constexpr std::size_t kCodeChars = 3;

// Field k shows shown(k); after OK each field's text goes to take(k, text).
template <class Shown, class Take>
void EditNineSettings(Ui& ui, std::string caption, Shown shown, Take take) {
  std::array<std::string, 9> texts;
  for (int k = 1; k <= 9; ++k) texts[k - 1] = shown(k);
  DialogModel dialog = ChargeBandDialog(std::move(caption), texts);
  if (ui.RunDialog(dialog) != charge_band_dialog::kOk) return;
  for (int k = 1; k <= 9; ++k) take(k, dialog.Text(ChargeBandField(k)));
}

}  // namespace

void EditChargeBands(Shop& shop, Ui& ui) {
  std::int32_t (&prices)[ConfigBlock::kBands] = shop.config.bandPrices;
  EditNineSettings(
      ui, "Film charge bands", [&](int k) { return Format("%d", prices[k - 1]); },
      [&](int k, std::string_view text) {
        const std::int32_t pence = ParseDecimal(text);
        if (pence >= kLowestBandPrice && pence <= kHighestBandPrice) prices[k - 1] = pence;
      });
}

void EditCategoryCodes(Shop& shop, Ui& ui) {
  char (&codes)[ConfigBlock::kCategories][3] = shop.config.categoryCodes;
  EditNineSettings(
      ui, "Film analysis categories", [&](int k) { return std::string(TextOf(codes[k - 1])); },
      [&](int k, std::string_view code) {
        if (code.size() == kCodeChars) std::memcpy(codes[k - 1], code.data(), kCodeChars);
      });
}

}  // namespace ct
