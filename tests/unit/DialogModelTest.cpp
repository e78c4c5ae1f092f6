#include <gtest/gtest.h>

#include "platform/DialogModel.h"
#include "support/TestShop.h"

namespace ct {
namespace {

TEST(DialogModel, FieldsTypeAsThePersonWould) {
  DialogModel dialog;
  DialogControl& name = dialog.AddField(1137, "Name", "", 5, true);
  DialogControl& fee = dialog.AddField(1220, "Membership fee", "", 19, false);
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

}  // namespace
}  // namespace ct
