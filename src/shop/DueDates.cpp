/*
 * Works out due stamps and overdue days from a clock reading taken at the call.
 */
#include "shop/DueDates.h"

#include "core/Calendar.h"
#include "core/FixedText.h"
#include "shop/ClockTexts.h"
#include "shop/Shop.h"

namespace ct {

std::string ComputeDueStamp(Shop& shop, int days) {
  // Called only to refresh lastReading, which the next line uses; its text is dropped.
  TimeStamp(shop);
  return DueStampAt(shop.lastReading, days);
}

int OverdueDays(Shop& shop, std::string_view dueStamp) {
  ReadClock(shop);
  return OverdueDaysAt(shop.lastReading, TextOf(shop.config.returnDeadline), dueStamp);
}

}  // namespace ct
