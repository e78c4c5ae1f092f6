/*
 * Checks the dialog model without a window: typing limits, radio groups, button presses and the
 * order in which controls are read out. Each test builds its controls first, since presses,
 * lookups and layouts refer to them by number. A press runs the button's handler with the dialog
 * and the Ui, and closedWith then holds the number that closed it.
 */
#include <gtest/gtest.h>

#include "platform/DialogModel.h"
#include "support/TestShop.h"

namespace ct {
namespace {

TEST(DialogModel, FieldsTypeAsThePersonWould) {
  DialogModel dialog;
  DialogControl& name = dialog.AddField(1137, "Name", "", 5, true);
  DialogControl& fee = dialog.AddField(1220, "Membership fee", "", 19, false);
  // The limit of 5 cuts "smithson" to "smith" and the true flag raises it to capitals. The fee
  // field has neither effect on seven characters, letters included.
  EXPECT_EQ(DialogModel::Typed(name, "smithson"), "SMITH");
  EXPECT_EQ(DialogModel::Typed(fee, "5.00abc"), "5.00abc");
}

TEST(DialogModel, RadioButtonsOfAGroupExcludeEachOther) {
  DialogModel dialog;
  dialog.AddRadio(10, "A", 1, true);
  dialog.AddRadio(11, "B", 1, false);
  dialog.AddRadio(20, "C", 2, true);
  dialog.SetChecked(11, true);
  EXPECT_FALSE(dialog.Checked(10));
  EXPECT_TRUE(dialog.Checked(11));
  EXPECT_TRUE(dialog.Checked(20));
}

TEST(DialogModel, HandlersKeepTheDialogOpenUntilTheyClose) {
  test::RecordingUi ui;
  DialogModel dialog;
  dialog.AddText(1222, "Total", "");
  int presses = 0;
  dialog.AddButton(2402, "ITEM", false, [&](DialogModel& d, Ui&) {
    d.SetText(1222, "2.50");
    if (++presses == 2) d.Close(2402);
  });
  dialog.AddButton(1, "OK", true);
  dialog.Press(2402, ui);
  EXPECT_TRUE(dialog.IsOpen());
  EXPECT_EQ(dialog.Text(1222), "2.50");
  dialog.Press(2402, ui);
  EXPECT_EQ(dialog.closedWith, 2402);

  DialogModel plain;
  plain.AddButton(1, "OK", true);
  plain.Press(1, ui);
  EXPECT_EQ(plain.closedWith, 1);
}

// The window reads sections, tables row by row, then what no section named.
TEST(DialogModel, ReadingOrderFollowsTheLayoutAndKeepsUndeclaredControls) {
  DialogModel dialog;
  for (int id : {1, 2, 3, 10, 11, 20, 21, 30}) dialog.AddText(id, "", "", 5);
  dialog.layout.Rows("Member", {2, 1});
  dialog.layout.Table("Films", {"Item", "Return"}, {{10, 20}, {11, 0}});
  dialog.layout.Rows({}, {3}).Beside();
  // The 0 in the second table row is an empty cell and is skipped. 21 and 30 were added but not
  // laid out, so they come last.
  EXPECT_EQ(dialog.ReadingOrder(), (std::vector<int>{2, 1, 10, 20, 11, 3, 21, 30}));
  const DialogLayout shown = dialog.ShownLayout();
  ASSERT_EQ(shown.sections.size(), 4u);
  EXPECT_TRUE(shown.sections[2].beside);
  EXPECT_EQ(shown.sections[3].ids, (std::vector<int>{21, 30}));

  DialogModel bare;
  for (int id = 1; id <= 13; ++id) bare.AddField(id, "", "", 5, false);
  ASSERT_EQ(bare.ShownLayout().sections.size(), 1u);
  EXPECT_EQ(bare.ShownLayout().sections[0].columns, 2);  // long forms without a layout: two columns
}

}  // namespace
}  // namespace ct
