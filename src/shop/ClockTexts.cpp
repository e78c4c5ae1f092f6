/*
 * Formats fresh clock readings, each of which replaces shop.lastReading, so two calls in a row may
 * differ.
 */
#include "shop/ClockTexts.h"

#include "core/Stamps.h"
#include "shop/Shop.h"

namespace ct {

ClockReading ReadClock(Shop& shop) {
  shop.lastReading = shop.clock->Now();
  return shop.lastReading;
}

std::string TimeStamp(Shop& shop) { return TimeStampText(ReadClock(shop)); }

std::string DateText(Shop& shop) { return DateTextOf(ReadClock(shop)); }

}  // namespace ct
