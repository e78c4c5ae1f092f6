// Commands 1053 and 1007: the band prices and the category codes, edited in
// dialog 812. A field that does not hold a valid value keeps its setting
// without a word; the others are taken. Under careful entry the prices are
// in pounds and a price out of range is refused.

#include "rental/ChargeBands.h"

#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "platform/Ui.h"
#include "rental/ChargeBandDialog.h"
#include "shop/CarefulEntry.h"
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

std::string Pounds(std::int64_t pence) {
  const std::int64_t whole = pence < 0 ? -pence : pence;
  return Format("%s%lld.%02lld", pence < 0 ? "-" : "", static_cast<long long>(whole / 100),
                static_cast<long long>(whole % 100));
}

// A band's price in pounds and pence, within the range the block keeps.
std::optional<std::int32_t> BandPence(std::string_view text) {
  const ParsedNumber pence = ParsePence(text, Signs::None);
  if (!pence.Valid() || pence.value < kLowestBandPrice || pence.value > kHighestBandPrice) return std::nullopt;
  return static_cast<std::int32_t>(pence.value);
}

// Careful entry: the prices shown and typed in pounds ("2.50" is 250 pence),
// and a field that holds no price of the range refused, all nine kept as
// they were until every one is a price.
void EditBandPounds(Shop& shop, Ui& ui) {
  std::int32_t (&prices)[ConfigBlock::kBands] = shop.config.bandPrices;
  std::array<std::string, 9> texts;
  for (int k = 1; k <= 9; ++k) texts[k - 1] = Pounds(prices[k - 1]);
  DialogModel dialog = ChargeBandDialog("Film charge bands", texts, "Prices in \xA3");
  dialog.FindButton(charge_band_dialog::kOk)->handler = [](DialogModel& d, Ui& u) {
    for (int k = 1; k <= 9; ++k) {
      if (BandPence(d.Text(ChargeBandField(k)))) continue;
      u.Message(Format("Band %d: please type a price from %s to %s, for example 2.50.", k,
                       Pounds(kLowestBandPrice).c_str(), Pounds(kHighestBandPrice).c_str()),
                "Problem", MessageButtons::Ok, MessageIcon::Warning);
      d.layout.FocusAtFault(ChargeBandField(k));
      return;
    }
    d.Close(charge_band_dialog::kOk);
  };
  if (ui.RunDialog(dialog) != charge_band_dialog::kOk) return;
  for (int k = 1; k <= 9; ++k) prices[k - 1] = *BandPence(dialog.Text(ChargeBandField(k)));
}

}  // namespace

void EditChargeBands(Shop& shop, Ui& ui) {
  if (CarefulEntry(shop)) {
    EditBandPounds(shop, ui);
    return;
  }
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
