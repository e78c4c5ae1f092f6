/*
 * Turns a fixed table of counter goods into stock records, in table order, so the same list comes
 * out on each call.
 */
#include "demo/DemoStock.h"

#include "core/FixedText.h"

namespace ct::demo {
namespace {

struct Line {
  const char* description;
  int quantity;
  int reorderQuantity;
  float cost;
  float price;
  bool givenUp;
};

// The order here sets the stock numbers: CHOCOLATE BAR, fourth, gets 4. CHEWING GUM, sixth, gets
// -1 and the line after it still gets 7, so a new line belongs at the end. The voucher's text is
// split in two because a 5 straight after \xA3 would be read as part of the hex escape.
constexpr Line kLines[] = {
    {"POPCORN SWEET 100G", 48, 12, 0.32f, 0.75f, false},
    {"POPCORN SALTED 100G", 36, 12, 0.32f, 0.75f, false},
    {"MICROWAVE POPCORN 3 PACK", 20, 6, 0.85f, 1.79f, false},
    {"CHOCOLATE BAR", 60, 24, 0.21f, 0.45f, false},
    {"FRUIT GUMS TUBE", 40, 20, 0.18f, 0.40f, false},
    {"CHEWING GUM", 0, 0, 0.12f, 0.25f, true},
    {"CRISPS ASSORTED", 48, 24, 0.14f, 0.35f, false},
    {"COLA 330ML CAN", 72, 24, 0.19f, 0.50f, false},
    {"LEMONADE 2 LITRE", 12, 6, 0.45f, 0.99f, false},
    {"ICE CREAM TUB 500ML", 4, 6, 0.95f, 1.99f, false},
    {"BLANK TAPE E180", 30, 10, 1.10f, 2.49f, false},
    {"BLANK TAPE E240 3 PACK", 7, 10, 3.20f, 6.99f, false},
    {"HEAD CLEANING TAPE", 6, 3, 2.75f, 5.99f, false},
    {"TAPE REWINDER", 3, 2, 6.50f, 12.99f, false},
    {"SCART LEAD 1.5M", 5, 4, 2.10f, 4.99f, false},
    {"AA BATTERIES 4 PACK", 25, 10, 0.80f, 1.99f, false},
    {"GIFT VOUCHER \xA3"
     "5",
     50, 0, 5.00f, 5.00f, false},
};

}  // namespace

std::vector<StockRecord> DemoStockLines() {
  std::vector<StockRecord> lines;
  for (const Line& line : kLines) {
    // Value-initialised, so fields not set below don't hold stray bytes.
    StockRecord record{};
    // Lines were numbered as they were added; a given-up line keeps its data.
    record.number = line.givenUp ? -1 : static_cast<std::int32_t>(lines.size() + 1);
    SetText(record.description, line.description);
    record.quantity = line.quantity;
    record.reorderQuantity = line.reorderQuantity;
    record.cost = line.cost;
    record.price = line.price;
    lines.push_back(record);
  }
  return lines;
}

}  // namespace ct::demo
