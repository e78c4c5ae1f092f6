/*
 * Prints a reminder for a member with a film on hire while film.dat does not exist, and checks
 * both the one message shown and the exact lines that reached the recording printer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lists/OverdueLetters.h"
#include "support/PrintingUi.h"
#include "support/RecordFixtures.h"

namespace ct {
namespace {

// Without film.dat the letter cannot list the films: the message is shown and
// the page ends after the lines that introduce them.
TEST(OverdueLetters, WithoutTheFilmFileThePageEndsAfterTheIntroduction) {
  test::TestShop t;
  MemberRecord member = test::MakeMember(7, "BROWN");
  SetText(member.title, "MRS");
  SetText(member.initial, "K");
  SetText(member.road, "2 HIGH STREET");
  member.transactionOpen = 2;
  // One film on hire gives the letter something to look up, which is what leads it to the absent
  // film.dat.
  member.onHireFilms[0] = 11;
  test::WriteAndLoad(t.File("member.dat"), t.shop.members, std::vector<MemberRecord>{member});
  test::PrintingUi ui;
  // The letter asks for the member number, so the answer has to be queued before the call.
  ui.promptAnswers.push_back("7");
  PrintOverdueLetter(t.shop, ui, OverdueLetter::Reminder);

  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Data file: film.dat, not present.");
  EXPECT_EQ(ui.messages[0].caption, "Fatal error");
  EXPECT_EQ(ui.Drawn(), (std::vector<std::string>{
                            "0 110 MRS K BROWN", "0 120 2 HIGH STREET", "RIGHT 800 130 07/03/1998",
                            "0 170 Dear Sir / Madam,           Member number: 7",
                            "0 190 According to our records the following item(s) hired on your card are",
                            "0 200 now overdue:"}));
  // The document is still finished properly, so the partial page is printed and not dropped.
  EXPECT_EQ(ui.printer.lines.back(), "END");
}

}  // namespace
}  // namespace ct
