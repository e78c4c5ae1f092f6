// The top-films view, which the ranking of the films by category opens on
// the f2.dat it has just written.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/FixedText.h"
#include "lists/AlphaEntry.h"
#include "lists/FilmLists.h"
#include "support/TestShop.h"

namespace ct {
namespace {

void WriteRanking(const std::filesystem::path& file, int entries) {
  std::string bytes;
  for (int i = 0; i < entries; ++i) {
    // Zeroed first because the whole struct goes into the file, and unused bytes behind the short
    // texts would otherwise be undefined.
    AlphaEntry entry{};
    entry.number = 100 + i;
    SetText(entry.name, Format("FILM %d", i));
    SetText(entry.column3, Format("%d", 50 - i));
    SetText(entry.column4, "01/03/1998");
    // Entries are stored as raw memory, so the test file follows the struct's layout without a
    // separate description of the format.
    bytes.append(reinterpret_cast<const char*>(&entry), sizeof entry);
  }
  test::WriteFileBytes(file, bytes);
}

TEST(TopFilmsList, TitledByItsCategoryAndPagedByThirteen) {
  test::TestShop t;
  WriteRanking(t.File("f2.dat"), 14);
  // The first call uses both replies: More turns to the second page and Ok ends it. Thirteen of
  // the 14 entries fill the first page, which leaves number 113 alone on the second. The call
  // without a category then adds the third page.
  t.ui.listReplies = {ListReply::More, ListReply::Ok};
  ShowTopFilmsList(t.shop, t.ui, "COM");
  ShowTopFilmsList(t.shop, t.ui, "");

  ASSERT_EQ(t.ui.pages.size(), 3u);
  EXPECT_EQ(t.ui.pages[0].title, "Top films for category COM");
  EXPECT_TRUE(t.ui.pages[0].full);
  EXPECT_EQ(t.ui.pages[0].cells[0], (std::array<std::string, 4>{"100", "FILM 0", "50", "01/03/1998"}));
  EXPECT_EQ(t.ui.pages[1].cells[0][0], "113");
  EXPECT_FALSE(t.ui.pages[1].full);
  EXPECT_EQ(t.ui.pages[2].title, "Top films: All categories");
}

TEST(TopFilmsList, WithoutTheFileSaysSo) {
  test::TestShop t;
  ShowTopFilmsList(t.shop, t.ui, "");
  EXPECT_TRUE(t.ui.pages.empty());
  ASSERT_EQ(t.ui.messages.size(), 1u);
  EXPECT_EQ(t.ui.messages[0].text, "Data file: f2.dat, not present.");
  EXPECT_EQ(t.ui.messages[0].caption, "Fatal error");
}

}  // namespace
}  // namespace ct
