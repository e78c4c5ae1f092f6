// What a transcript cannot show of the stock commands: a sale whose log entry
// cannot be written, and a new line whose write fails.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/DialogModel.h"
#include "records/RecordIo.h"
#include "stock/StockLines.h"
#include "stock/StockSale.h"
#include "support/RecordFixtures.h"
#include "support/TestShop.h"

namespace ct {
namespace {

// Presses OK in every dialog, after filling it.
struct OkUi : test::RecordingUi {
  std::function<void(DialogModel&)> fill;
  int RunDialog(DialogModel& dialog) override {
    if (fill) fill(dialog);
    return 1;
  }
};

struct StockShop : ::testing::Test {
  void SetUp() override {
    StockRecord toffee = test::MakeStockLine(7, "TOFFEE");
    toffee.quantity = 10;
    toffee.reorderQuantity = 1;
    toffee.price = 0.45f;
    test::WriteAndLoad(t.File("mans.dat"), t.shop.stock, {test::MakeStockLine(1, "POPCORN"), toffee});
    t.shop.config.takingsToday = 10.0f;
  }
  test::TestShop t;
  OkUi ui;
};

TEST_F(StockShop, ASaleWhoseLogCannotBeWrittenStillTakesItsMoney) {
  std::filesystem::create_directory(t.File("bun4.dat"));  // cannot be opened as a file
  ui.promptAnswers = {"7", "10"};
  SellStock(t.shop, ui);

  StockRecord stored{};
  ASSERT_TRUE(ReadRecordAt(t.File("mans.dat"), 1, stored).Ok());
  EXPECT_EQ(stored.quantity, 0);
  EXPECT_FLOAT_EQ(t.shop.config.takingsToday, 10.0f + 10 * 0.45f);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "Data file: bun4.dat, not present.");
  EXPECT_EQ(ui.messages[0].caption, "Fatal error");
  EXPECT_EQ(ui.messages[1].text, "Re-order level reached");
}

TEST_F(StockShop, ANewLineThatCannotBeWrittenStaysOutOfTheIndex) {
  std::filesystem::remove(t.File("mans.dat"));
  const RecordIndex before = t.shop.stock.index;
  NewStockLine(t.shop, ui);

  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Data file: mans.dat, not present.");
  EXPECT_EQ(t.shop.stock.index.pairs.size(), before.pairs.size());
  EXPECT_FALSE(FindEntry(t.shop.stock.index, 2).found);
  EXPECT_EQ(t.shop.stock.index.recordCount, before.recordCount);
  EXPECT_EQ(t.shop.stock.index.onSystemCount, before.onSystemCount);
}

}  // namespace
}  // namespace ct
