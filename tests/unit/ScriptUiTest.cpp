/*
 * Runs ScriptUi on short in-memory scripts and checks both what its calls return and the
 * transcript it writes. An Answers parses the script and gives the runner its lines, a cursor, the
 * transcript stream and the simulated devices. A test then makes its calls in the order in which
 * the script answers them, because answers are taken from the shared cursor one after another. The
 * devices are set up after construction, before the call that uses them.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "ui/script/ScriptUi.h"
#include "platform/PromptDialog.h"

namespace ct::script {
namespace {

// The runner's Ui on a script of answers, with the transcript it writes.
struct Answers {
  // The members are initialised before this body runs, so ui is built while lines is still empty.
  // It sees the script because it works on this same vector, which the body then fills.
  explicit Answers(std::string_view script) {
    ParseResult parsed = ParseScript(script);
    // The fatal ASSERT form cannot be used in a constructor, so a script that does not parse is
    // reported here and the test still goes on.
    EXPECT_FALSE(parsed.error);
    lines = std::move(parsed.lines);
  }
  std::vector<Line> lines;
  std::size_t cursor = 0;
  std::ostringstream transcript;
  Devices devices;
  // Declared last because members are constructed in declaration order and ui is given the four
  // above. The empty callback ignores the line passed to it.
  ScriptUi ui{lines, cursor, transcript, devices, [](const Line&) {}};
};

TEST(ScriptUi, PromptAnswersArriveAsTyped) {
  Answers a(
      "answer smith\n"
      "answer " + std::string(40, 'x') + "\n"
      "cancel\n"
      "answer\n");
  EXPECT_EQ(PromptDialog(a.ui, "Member number / surname", ""), "SMITH");
  // The default text OLD is replaced, not added to, and the forty typed characters are cut to 34
  // and put in capitals.
  EXPECT_EQ(PromptDialog(a.ui, "Title", "OLD"), std::string(34, 'X'));
  // A cancel gives no value, while the bare "answer" after it gives an empty string; callers can
  // tell the two apart.
  EXPECT_EQ(PromptDialog(a.ui, "Number", ""), std::nullopt);
  EXPECT_EQ(PromptDialog(a.ui, "Film number / title", ""), "");
  EXPECT_EQ(a.transcript.str(),
            "PROMPT \"Member number / surname\" \"\" -> \"SMITH\"\n"
            "PROMPT \"Title\" \"OLD\" -> \"" + std::string(34, 'X') + "\"\n"
            "PROMPT \"Number\" \"\" -> CANCEL\n"
            "PROMPT \"Film number / title\" \"\" -> \"\"\n");
}

TEST(ScriptUi, MessageBoxesTakeOnlyTheirOwnButtons) {
  Answers a("ok\nno\ncancel\nyes\n");
  EXPECT_EQ(a.ui.Message("Number in use.", "Problem", MessageButtons::Ok, MessageIcon::None), Reply::Ok);
  EXPECT_EQ(a.ui.Message("Delete?", "Films", MessageButtons::YesNoCancel, MessageIcon::None), Reply::No);
  EXPECT_EQ(a.ui.Message("Store record?", "New member", MessageButtons::OkCancel, MessageIcon::None),
            Reply::Cancel);
  // The script's "yes" is not a button of an OK box, so the run stops. The box is in the
  // transcript even so, with "?" in place of a reply.
  EXPECT_THROW(a.ui.Message("Sure?", "Problem", MessageButtons::Ok, MessageIcon::None), ScriptStop);
  EXPECT_EQ(a.transcript.str(),
            "MSG \"Problem\" \"Number in use.\" [OK] -> OK\n"
            "MSG \"Films\" \"Delete?\" [Yes No Cancel] -> No\n"
            "MSG \"New member\" \"Store record?\" [OK Cancel] -> Cancel\n"
            "MSG \"Problem\" \"Sure?\" [OK] -> ?\n");
}

TEST(ScriptUi, AQuestionLeftOpenStopsTheRun) {
  Answers a("command 1009\n");
  // Caught by hand rather than with EXPECT_THROW, because the status and the message of the stop
  // are checked too.
  try {
    PromptDialog(a.ui, "Member number", "");
    FAIL() << "expected the run to stop";
  } catch (const ScriptStop& stop) {
    EXPECT_EQ(stop.status, 3);
    EXPECT_NE(stop.message.find("line 1"), std::string::npos);
  }
  // A script that has run out stops the run just as a line of the wrong kind does.
  Answers empty("");
  EXPECT_THROW(PromptDialog(empty.ui, "Member number", ""), ScriptStop);
}

TEST(ScriptUi, DialogsShowTheirControlsAndTakeActions) {
  Answers a(
      "dialog set 1137=smithson check 1300 press 2402\n"
      "answer 12\n"
      "dialog select 1302 press 1\n");
  DialogModel dialog;
  dialog.resourceId = 802;
  dialog.caption = "NEW MEMBER";
  // The field takes five characters, in capitals: "smithson" arrives as "SMITH".
  dialog.AddField(1137, "Name", "", 5, true);
  dialog.AddText(1222, "Total", "0.00");
  dialog.AddCheckBox(1300, "Return all", false);
  // Both radio buttons are in group 1, so selecting 1302 later clears 1301.
  dialog.AddRadio(1301, "Cash", 1, true);
  dialog.AddRadio(1302, "Owe", 1, false);
  // Pressing 2402 runs this handler while the dialog stays open. Its prompt takes the next script
  // line, "answer 12", and the dialog is then listed again with the new total before the last line
  // is read.
  dialog.AddButton(2402, "ITEM", false, [](DialogModel& d, Ui& ui) {
    d.SetText(1222, *PromptDialog(ui, "Film number", ""));
  });
  dialog.AddButton(1, "OK", true);
  EXPECT_EQ(a.ui.RunDialog(dialog), 1);
  EXPECT_EQ(dialog.Text(1137), "SMITH");
  EXPECT_TRUE(dialog.Checked(1302));
  EXPECT_FALSE(dialog.Checked(1301));
  EXPECT_EQ(a.transcript.str(),
            "DIALOG 802 \"NEW MEMBER\"\n"
            "  1137 \"\"\n  1222 \"0.00\"\n  1300 [ ]\n  1301 (*)\n  1302 ( )\n"
            "-> set 1137=\"SMITH\" check 1300 press 2402\n"
            "PROMPT \"Film number\" \"\" -> \"12\"\n"
            "DIALOG 802 \"NEW MEMBER\"\n"
            "  1137 \"SMITH\"\n  1222 \"12\"\n  1300 [x]\n  1301 (*)\n  1302 ( )\n"
            "-> select 1302 press 1\n");
}

TEST(ScriptUi, ListsSelectionsAndDevices) {
  Answers a("more\nok\nchoose 1\ncancel\n");
  // COM1 is the one port given a device, so the byte for COM1 is sent and the one for COM2 fails
  // to open.
  a.devices.serialPorts["COM1"] = "/dev/null";
  ListPage page;
  page.title = "Member list";
  page.full = true;
  page.cells[0] = {"1", "SMITH", "MR J", "12 HIGH STREET"};
  EXPECT_EQ(a.ui.ShowListPage(page), ListReply::More);
  // A full page offers More and Cancel; a page that is not full offers OK alone.
  page.full = false;
  EXPECT_EQ(a.ui.ShowListPage(page), ListReply::Ok);
  EXPECT_EQ(a.ui.Select("Select day:", {"Monday 9/3/1998", "Tuesday 10/3/1998"}), 1);
  EXPECT_EQ(a.ui.Select("Select day:", {"Monday 9/3/1998"}), std::nullopt);
  EXPECT_EQ(a.ui.SendSerialByte("COM1", "/dev/ttyS0", 7), SerialResult::Sent);
  EXPECT_EQ(a.ui.SendSerialByte("COM2", "/dev/ttyS1", 255), SerialResult::OpenFailed);
  const std::string out = a.transcript.str();
  const std::string empty = "  \"\" \"\" \"\" \"\"\n";
  std::string firstPage = "LIST \"Member list\" [More Cancel]\n  \"1\" \"SMITH\" \"MR J\" \"12 HIGH STREET\"\n";
  // Row 0 holds the member, so the empty rows start at 1. Unused rows are listed too, as four
  // empty cells.
  for (int row = 1; row < ListPage::kRows; ++row) firstPage += empty;
  // The 8 is the length of "-> More" with its line end.
  EXPECT_EQ(out.substr(0, firstPage.size() + 8), firstPage + "-> More\n");
  EXPECT_NE(out.find("-> More\nLIST \"Member list\" [OK]\n"), std::string::npos);
  EXPECT_NE(out.find("SELECT \"Select day:\"\n  0 \"Monday 9/3/1998\"\n  1 \"Tuesday 10/3/1998\"\n-> 1\n"),
            std::string::npos);
  EXPECT_NE(out.find("SERIAL \"/dev/null\" 0x07\nSERIAL \"COM2\" FAIL\n"), std::string::npos);
}

TEST(ScriptUi, PrintOutputInDeviceUnits) {
  Answers a("");
  a.devices.printerLineHeight = 8;
  auto printer = a.ui.OpenDefaultPrinter();
  ASSERT_TRUE(printer);
  EXPECT_EQ(printer->LineHeight(), 8);
  printer->BeginDocument("Cinetrove");
  printer->BeginPage();
  printer->DrawText(0, 16, "End output.");
  printer->EndPage();
  printer->EndDocument();
  EXPECT_EQ(a.transcript.str(), "PRINT BEGIN \"Cinetrove\"\nPRINT PAGE 1\nPRINT 0 16 \"End output.\"\nPRINT END\n");
  // Without a printer the same call gives an empty result, which callers must test before
  // printing.
  a.devices.hasPrinter = false;
  EXPECT_FALSE(a.ui.OpenDefaultPrinter());
}

// `printer cancel 2`: Cancel comes with the abort check of the second page of
// cancellable printing, once; right-aligned text names its right edge.
TEST(ScriptUi, CancelArrivesOnTheNamedPageOfACancellableJob) {
  Answers a("");
  a.devices.cancelOnPage = 2;
  auto printer = a.ui.OpenDefaultPrinter();
  printer->ShowCancelBox(true);
  printer->BeginDocument("Cinetrove");
  printer->BeginPage();
  printer->DrawTextRight(800, 0, "07/03/1998");
  EXPECT_FALSE(printer->CancelRequested());
  printer->BeginPage();
  EXPECT_TRUE(printer->CancelRequested());
  // Asking again on the same page still gives true, but the transcript holds a single PRINT CANCEL
  // line.
  EXPECT_TRUE(printer->CancelRequested());
  printer->AbortDocument();
  EXPECT_EQ(a.transcript.str(),
            "PRINT BEGIN \"Cinetrove\"\nPRINT PAGE 1\nPRINT RIGHT 800 0 \"07/03/1998\"\nPRINT PAGE 2\n"
            "PRINT CANCEL\nPRINT ABORT\n");
  printer->ShowCancelBox(true);  // the next job is not cancelled again
  printer->BeginPage();
  EXPECT_FALSE(printer->CancelRequested());
}

}  // namespace
}  // namespace ct::script
