// The barcode of a label and where a label lands on the sheet: the Code 128
// symbol against the standard's own table, the places of a sheet under a
// printer that keeps margins, and the settings that describe the sheet.

#include <gtest/gtest.h>

#include "barcode/Code128.h"
#include "print/LabelSheet.h"
#include "shop/LabelSheetSettings.h"
#include "support/TestShop.h"

namespace ct {
namespace {

TEST(Code128, DigitsPackTwoToACharacterBetweenStartCheckAndStop) {
  // "11" in code set C: Start C (211232), 11 (231212), the check character
  // (105 + 11) mod 103 = 13 (122132), Stop (2331112).
  const std::optional<BarPattern> eleven = Code128("11");
  ASSERT_TRUE(eleven);
  EXPECT_EQ(eleven->runs, (std::vector<int>{2, 1, 1, 2, 3, 2, 2, 3, 1, 2, 1, 2, 1, 2, 2, 1, 3, 2, 2, 3, 3, 1, 1, 1, 2}));
  // Four digits: start, two characters, check, stop.
  EXPECT_EQ(Code128("5101")->Modules(), 4 * 11 + 13);
  EXPECT_EQ(Code128("2000000")->runs.size() % 2, 1u);  // a bar at each end
  EXPECT_FALSE(Code128(""));
}

TEST(LabelSheet, PlacesLieOnTheSheetWhateverMarginsThePrinterKeeps) {
  LabelSheet sheet;  // A4, 3 x 8 labels of 70 x 37 mm from 0.5 mm down
  sheet.gapAcross = 2.5;
  sheet.gapDown = 1;
  // Ten units to the millimetre; the printable area starts 5 mm in and 3 mm down.
  const SheetPlacement printer{10, -50, -30};
  const struct {
    int place;
    LabelBox box;
  } cases[] = {
      {0, {-50, -25, 700, 370}},
      {1, {-50 + 725, -25, 700, 370}},       // one column and a gap across
      {5, {-50 + 1450, -25 + 380, 700, 370}},  // the second row's third
      {23, {-50 + 1450, -25 + 7 * 380, 700, 370}},
      {24, {-50, -25, 700, 370}},  // the next sheet's first
  };
  for (const auto& c : cases) {
    const LabelBox box = PlaceOfLabel(sheet, printer, c.place);
    EXPECT_EQ(box.x, c.box.x) << c.place;
    EXPECT_EQ(box.y, c.box.y) << c.place;
    EXPECT_EQ(box.width, c.box.width) << c.place;
    EXPECT_EQ(box.height, c.box.height) << c.place;
  }
  // Neighbours meet exactly where millimetres round to units unevenly.
  sheet = LabelSheet{};
  const SheetPlacement coarse{3.3, 0, 0};
  EXPECT_EQ(PlaceOfLabel(sheet, coarse, 0).x + PlaceOfLabel(sheet, coarse, 0).width, PlaceOfLabel(sheet, coarse, 1).x);
}

TEST(LabelSheet, LinesAreCutToTheLabelAndLoseTheirTrailingBlanks) {
  EXPECT_EQ(FittedLine("CITY LIGHTS AND THE LONG ROAD", 12), "CITY LIGHTS");
  EXPECT_EQ(FittedLine("BLUE LAGOON", 32), "BLUE LAGOON");
  EXPECT_EQ(FittedLine("ANY", 0), "");
}

TEST(LabelSheetSettings, MeasuresOutOfRangeKeepTheirDefaultsAndTheFreeLabelWraps) {
  test::TempDir dir;
  FixedClock clock{MakeReading(7, 3, 1998, 9, 5)};
  Shop shop(dir.path(), clock);
  test::RecordingUi ui;
  for (auto [key, value] : {std::pair{"label_columns", "2"}, {"label_rows", "0"}, {"label_width", "99.5"},
                            {"label_height", "tall"}, {"label_left", "-3"}, {"label_gap_down", "2.25"}})
    shop.settings.Set(key, value);
  const LabelSheet sheet = LabelSheetOf(shop);
  EXPECT_EQ(sheet.columns, 2);
  EXPECT_EQ(sheet.rows, 8);
  EXPECT_DOUBLE_EQ(sheet.labelWidth, 99.5);
  EXPECT_DOUBLE_EQ(sheet.labelHeight, 37);
  EXPECT_DOUBLE_EQ(sheet.left, 0);
  EXPECT_DOUBLE_EQ(sheet.gapDown, 2.25);

  shop.settings.Set(kLabelFirstFreeSetting, "17");
  EXPECT_EQ(FirstFreeLabel(shop), 1);  // past the 16 labels of this sheet
  NoteLabelsUsed(shop, ui, 15, 5);     // 15, 16, then 1, 2, 3 of the next sheet
  EXPECT_EQ(FirstFreeLabel(shop), 4);
  NoteLabelsUsed(shop, ui, 4, 13);
  EXPECT_EQ(FirstFreeLabel(shop), 1);
}

}  // namespace
}  // namespace ct
