#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/Dispatch.h"
#include "support/PrintingUi.h"
#include "support/RecordFixtures.h"

namespace ct {
namespace {

// The member file taken away while the list prints: page 3 finds it gone,
// shows the message once, and the job ends with that page, header only.
TEST(MemberListPrint, AFileGoneBeforePage3EndsTheJobWithPage3) {
  test::TestShop t;
  std::vector<MemberRecord> members;
  for (int n = 1; n <= 40; ++n) members.push_back(test::MakeMember(n, "SMITH"));
  test::WriteAndLoad(t.File("member.dat"), t.shop.members, members);
  t.shop.startUpTime = t.clock.Now();
  test::PrintingUi ui;
  ui.printer.lineHeight = 8;
  ui.printer.printableHeight = 100;
  ui.printer.beforePage = [&t](int page) {
    if (page == 3) std::filesystem::remove(t.File("member.dat"));
  };
  ui.promptAnswers.push_back("1");
  RunCommand(t.shop, ui, 1016);

  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Data file: member.dat, not present.");
  EXPECT_EQ(ui.messages[0].caption, "Fatal error");
  const std::vector<std::string>& lines = ui.printer.lines;
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 3], "PAGE 3");
  EXPECT_EQ(lines[lines.size() - 2], "0 0 Numeric member list: 07/03/1998      Page: 3");
  EXPECT_EQ(lines.back(), "END");
}

}  // namespace
}  // namespace ct
