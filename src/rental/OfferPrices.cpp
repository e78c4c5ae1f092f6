// Commands 1049, 1099 and 1056: the price of a special offer, in pence. The
// prices live only in memory, so every run starts with the offers off.

#include "rental/OfferPrices.h"

#include <cstdint>
#include <optional>
#include <string>

#include "core/FixedText.h"
#include "platform/Ui.h"
#include "shop/CarefulEntry.h"
#include "shop/Shop.h"

namespace ct {
namespace {

constexpr std::int32_t kHighestOfferPrice = 10000;

void AskOfferPrice(Shop& shop, Ui& ui, std::string_view question, std::int32_t& price) {
  const std::optional<std::int32_t> answer =
      AskWholeNumber(ui, EntryRulesOf(shop), question, price != 0 ? Format("%d", price) : "99");
  if (!answer) return;
  const std::int32_t pence = *answer;
  if (pence < 0 || pence > kHighestOfferPrice) {
    ui.Message("Invalid amount", "Problem", MessageButtons::Ok, MessageIcon::Warning);
    return;
  }
  price = pence;
  if (pence != 0)
    ui.Message(Format("New value %d now in use.", pence), "Default price");
  else
    ui.Message("Prices reset to charge bands.", "Default pricing");
}

}  // namespace

void SetTwoFilmOffer(Shop& shop, Ui& ui) {
  AskOfferPrice(shop, ui, "Any two films for a set price", shop.offers.twoFilms);
}

void SetThreeFilmOffer(Shop& shop, Ui& ui) {
  AskOfferPrice(shop, ui, "Any three films for a set price", shop.offers.threeFilms);
}

void SetAllFilmsOffer(Shop& shop, Ui& ui) { AskOfferPrice(shop, ui, "All films one price", shop.offers.allFilms); }

}  // namespace ct
