/*
 * Formats a fresh reading of the clock and leaves it in shop.lastReading, where callers find the
 * same instant.
 */
#include "shop/ClockTexts.h"

#include "core/Stamps.h"
#include "shop/Shop.h"

namespace ct {

std::string TimeStamp(Shop& shop) {
  shop.lastReading = shop.clock->Now();
  return TimeStampText(shop.lastReading);
}

std::string DateText(Shop& shop) {
  shop.lastReading = shop.clock->Now();
  return DateTextOf(shop.lastReading);
}

}  // namespace ct
