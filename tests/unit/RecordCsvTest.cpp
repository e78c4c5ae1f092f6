// Members and films through CSV files: the reading of the files as
// spreadsheets write them, the cells' checks, the numbering of the rows, the
// one unit that stores them, and an export that an import gives back.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Conversions.h"
#include "core/Csv.h"
#include "core/FixedText.h"
#include "core/Latin1.h"
#include "data/CsvCells.h"
#include "data/RecordStore.h"
#include "demo/DemoShop.h"
#include "films/FilmCsv.h"
#include "films/FilmChecks.h"
#include "members/MemberChecks.h"
#include "members/MemberCsv.h"
#include "records/ConfigReset.h"
#include "records/RecordIndex.h"
#include "shell/StartUpCheck.h"
#include "support/Faults.h"
#include "support/RecordFixtures.h"
#include "support/TestShop.h"

namespace ct {
namespace {

namespace fs = std::filesystem;

// Gathers every row's cells until Next returns false. Line numbers are added to the caller's list,
// while the unclosed flag is overwritten by each row and so tells of the last one; with no rows at
// all it keeps the caller's value.
std::vector<std::vector<std::string>> ReadAll(std::string_view text, std::vector<int>* lines = nullptr,
                                              bool* unclosed = nullptr) {
  CsvReader reader(text);
  CsvRow row;
  std::vector<std::vector<std::string>> rows;
  while (reader.Next(row)) {
    rows.push_back(row.cells);
    if (lines) lines->push_back(row.line);
    if (unclosed) *unclosed = row.unclosedQuote;
  }
  return rows;
}

using Rows = std::vector<std::vector<std::string>>;

TEST(Csv, ReadsWhatSpreadsheetsWrite) {
  struct Case {
    const char* text;
    Rows rows;
  } cases[] = {
      {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
      {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},                            // LF only, no last line end
      {"a,b\rc,d\r", {{"a", "b"}, {"c", "d"}}},                          // CR only
      {"\"a,b\",\"say \"\"hi\"\"\"\r\n", {{"a,b", "say \"hi\""}}},        // quoting undone
      {"\"two\r\nlines\",x\r\n", {{"two\r\nlines", "x"}}},                // a line break inside quotes
      {"a,,\r\n", {{"a", "", ""}}},                                      // empty cells kept
      {"\r\na\r\n", {{""}, {"a"}}},                                      // an empty line is one empty cell
      {" a , b ", {{" a ", " b "}}},                                     // blanks belong to the cell
      {"ab\"c\"d,e", {{"abcd", "e"}}},                                   // quotes inside a cell, as lenient readers do
  };
  for (const Case& c : cases) EXPECT_EQ(ReadAll(c.text), c.rows) << c.text;
}

TEST(Csv, RowsKnowTheirLineAndAnUnclosedQuote) {
  std::vector<int> lines;
  bool unclosed = false;
  ReadAll("h\r\n\"a\r\nb\"\r\nc\r\n\"open,\r\nd\r\n", &lines, &unclosed);
  EXPECT_EQ(lines, (std::vector<int>{1, 2, 4, 5}));
  EXPECT_TRUE(unclosed);
}

TEST(Csv, WrittenRowsReadBackAsTheyWere) {
  // Cells that have to be quoted or could be altered on the way: a comma, quotes, a line break, a
  // leading blank, nothing at all, and a byte above 127.
  const std::vector<std::string> cells = {"plain", "with, comma", "\"quoted\"", "two\r\nlines", " town", "", "caf\xE9"};
  std::string text;
  AppendCsvRow(text, cells);
  AppendCsvRow(text, {"a"});
  EXPECT_EQ(ReadAll(text), (Rows{cells, {"a"}}));
  // A plain cell is written without quotes, and the last row gets its line end too.
  EXPECT_TRUE(text.ends_with("\r\na\r\n"));
}

TEST(Latin1, TellsUtf8FromLatin1AndCountsWhatBecomesAQuestionMark) {
  EXPECT_TRUE(IsUtf8("plain"));
  EXPECT_TRUE(IsUtf8("caf\xC3\xA9 \xE2\x82\xAC"));
  // In UTF-8 the byte E9 opens a sequence of three, and here none follow, which gives Latin-1 text
  // away.
  EXPECT_FALSE(IsUtf8("caf\xE9"));
  EXPECT_FALSE(IsUtf8("\xC3"));  // cut short
  std::size_t unmapped = 0;
  // A character Latin-1 lacks becomes one question mark however many bytes it had: the euro sign
  // has three and the last character four, so the count is 2.
  EXPECT_EQ(Latin1FromUtf8("\xE2\x82\xAC" "5 caf\xC3\xA9 \xF0\x9F\x8E\xAC", &unmapped), "?5 caf\xE9 ?");
  EXPECT_EQ(unmapped, 2u);
}

TEST(CsvCells, NumbersAmountsDatesAndStamps) {
  // An empty cell and blanks around the digits pass. 2147483647 is the largest 32-bit number, and
  // one more is refused instead of wrapping round.
  for (const char* good : {"", "0", "42", " 7 ", "-3", "2147483647"}) EXPECT_TRUE(IsWholeNumberCell(good)) << good;
  for (const char* bad : {"x", "4.5", "1 2", "2147483648", "--1"}) EXPECT_FALSE(IsWholeNumberCell(bad)) << bad;
  // Digits may be missing on one side of the point but not on both, so "12." and ".5" pass and "."
  // does not. Commas and exponents are refused.
  for (const char* good : {"", "12", "12.5", "12.", ".5", "-0.25"}) EXPECT_TRUE(IsAmountCell(good)) << good;
  for (const char* bad : {".", "-", "1,50", "12.5.1", "1e3", "\xA3" "2"}) EXPECT_FALSE(IsAmountCell(bad)) << bad;
  EXPECT_EQ(WholeNumberOf("0042"), 42);
  // Stricter than IsWholeNumberCell, which lets "-3" pass: a minus sign gives no value here.
  EXPECT_FALSE(WholeNumberOf("-4"));

  struct DateCase {
    const char* text;
    // Lets an empty cell or "N/A" stand for no date; other words such as SOON are refused either
    // way.
    bool noDateAllowed;
    const char* stored;  // nullptr: refused
  } dates[] = {
      {"07/03/1998", false, "07/03/1998"}, {"7.3.98", false, "7.3.98"},  {"1998-03-07", false, "07/03/1998"},
      {"29/02/1996", false, "29/02/1996"}, {"29/02/1997", false, nullptr}, {"1998-13-01", false, nullptr},
      {"", false, nullptr},                {"N/A", false, nullptr},       {"N/A", true, "N/A"},
      {"", true, ""},                      {"SOON", true, nullptr},
  };
  for (const DateCase& c : dates) {
    // A copy the check can write to, because it may rewrite the date: 1998-03-07 comes back as
    // 07/03/1998, while 7.3.98 is left as typed.
    std::string text = c.text;
    const auto problem = DateCellProblem("Join date", text, 1998, c.noDateAllowed);
    if (c.stored) {
      EXPECT_FALSE(problem) << c.text;
      EXPECT_EQ(text, c.stored);
    } else {
      EXPECT_EQ(problem, "Join date: not a date") << c.text;
    }
  }
  // A stamp is stored as five characters of time and ten of date with nothing between. The blank a
  // person would type there is taken out, and a stamp without it passes as it is.
  for (auto [given, stored] : {std::pair{"09:0507/03/1998", "09:0507/03/1998"},
                               std::pair{"09:05 07/03/1998", "09:0507/03/1998"}, std::pair{"", ""}}) {
    std::string text = given;
    EXPECT_FALSE(StampCellProblem("Last hire date", text, 1998)) << given;
    EXPECT_EQ(text, stored);
  }
  // Hour 24, minute 60 and 31 April are out of range; the last two lack the time or the leading
  // zeros.
  for (const char* bad : {"24:00 07/03/1998", "09:60 07/03/1998", "09:05 31/04/1998", "07/03/1998", "9:05 7/3/1998"}) {
    std::string text = bad;
    EXPECT_TRUE(StampCellProblem("Last hire date", text, 1998)) << bad;
  }
  EXPECT_EQ(TextCellProblem("Town", "LONDON", 19), std::nullopt);
  // 19 is the longest text allowed, so 20 characters is the first length refused.
  EXPECT_EQ(TextCellProblem("Town", std::string(20, 'X'), 19), "Town: more than 19 characters");
  EXPECT_EQ(TextCellProblem("Road", "1 HIGH\tST", 29), "Road: a line break or other control character");
}

TEST(Conversions, AmountsWrittenExactlyReadBackAsTheSameFloat) {
  EXPECT_EQ(ExactAmountText(12.5f), "12.50");
  EXPECT_EQ(ExactAmountText(0.0f), "0.00");
  EXPECT_EQ(ExactAmountText(-3.1f), "-3.10");
  // Sums of prices, as a film's revenue grows, are seldom two-decimal floats.
  float revenue = 0;
  // Adds 2.50, 1.99 and 1.99 in turn, and the float drifts away from whole pence as rounding
  // errors pile up.
  for (int i = 0; i < 1000; ++i) {
    revenue += i % 3 == 0 ? 2.5f : 1.99f;
    // Compared with ==, not within a tolerance: the text must carry as many digits as it takes to
    // get the same float back.
    EXPECT_EQ(ParseAmount(ExactAmountText(revenue)), revenue) << i;
  }
}

TEST(RecordIndex, InsertEntriesGivesWhatInsertEntryOneByOneGives) {
  // The records have three deleted slots, 0, 2 and 4. One new entry leaves some of them over,
  // three use them up, and seven need four slots past the end.
  for (const std::size_t added : {std::size_t{1}, std::size_t{3}, std::size_t{7}}) {
    RecordFile<MemberRecord> one, many;
    const std::vector<MemberRecord> records = {test::MakeMember(-1, ""), test::MakeMember(5, "SMITH"),
                                               test::MakeMember(-1, ""), test::MakeMember(2, "JONES"),
                                               test::MakeMember(-1, ""), test::MakeMember(9, "BROWN")};
    test::LoadIndex(one, records);
    test::LoadIndex(many, records);
    std::vector<NewEntry> entries;
    // Out of order on purpose of coverage: they fall before, between and after the live numbers 2,
    // 5 and 9, and none repeats one of them, as InsertEntry has to succeed.
    const std::int32_t numbers[] = {7, 1, 12, 3, 40, 6, 4};
    for (std::size_t i = 0; i < added; ++i) {
      // Each new key has its own first letter, so an entry put in the wrong slot shows when the
      // keys are compared.
      const SortKey key{static_cast<char>('A' + i), 'X'};
      entries.push_back({numbers[i], key});
      ASSERT_TRUE(InsertEntry(one.index, one.keys, numbers[i], key));
    }
    // Asked before InsertEntries, which changes the index these slots are worked out from. The
    // order counts: slots[i] belongs to the entry with numbers[i].
    const std::vector<std::int32_t> slots = NewRecordSlots(many.index, added);
    InsertEntries(many.index, many.keys, entries);
    // ASSERT, because the loop below reads both lists at the same positions.
    ASSERT_EQ(one.index.pairs.size(), many.index.pairs.size()) << added;
    for (std::size_t i = 0; i < one.index.pairs.size(); ++i) {
      EXPECT_EQ(one.index.pairs[i].number, many.index.pairs[i].number) << added << " at " << i;
      EXPECT_EQ(one.index.pairs[i].slot, many.index.pairs[i].slot) << added << " at " << i;
    }
    // The slots foretold have to be those the index ends up with; otherwise a record written by
    // the one would be looked for by the other in another place.
    for (std::size_t i = 0; i < added; ++i)
      EXPECT_EQ(many.index.pairs[FindEntry(many.index, numbers[i]).position].slot, slots[i]);
    EXPECT_EQ(one.index.recordCount, many.index.recordCount);
    EXPECT_EQ(one.index.deletedCount, many.index.deletedCount);
    EXPECT_EQ(one.index.onSystemCount, many.index.onSystemCount);
    ASSERT_EQ(one.keys.size(), many.keys.size());
    for (std::size_t i = 0; i < one.keys.size(); ++i) EXPECT_EQ(one.keys[i].first, many.keys[i].first) << i;
  }
}

// A clerk who imports: names the file, looks at the preview and presses OK
// (or Cancel).
class ImportingUi : public test::RecordingUi {
 public:
  // What RunDialog returns; 1 lets the import go on to store, and DialogModel::kCancel stops it.
  int press = 1;
  std::vector<DialogModel> previews;
  int RunDialog(DialogModel& dialog) override {
    // Keeps a copy, so a test can look at the preview after the import has returned.
    previews.push_back(dialog);
    return press;
  }
};

// A shop in a temporary folder with the clock held at 09:05 on 7 March 1998, the day that turns up
// in default dates and in the log. The order of members matters: shop is built from dir and clock,
// so both must stand before it.
struct CsvShop {
  test::TempDir dir;
  FixedClock clock{MakeReading(7, 3, 1998, 9, 5)};
  Shop shop{dir.path(), clock};
  ImportingUi ui;

  // The members and films on file; a record file always holds one record at
  // least, so a shop without any holds one deleted record.
  CsvShop(std::vector<MemberRecord> members = {}, std::vector<FilmRecord> films = {}) {
    ApplyFileResetValues(shop.config, clock.Now());
    if (members.empty()) members.push_back(test::MakeMember(-1, ""));
    if (films.empty()) films.push_back(test::MakeFilm(-1, ""));
    test::WriteAndLoad(shop.File("member.dat"), shop.members, members);
    test::WriteAndLoad(shop.File("film.dat"), shop.films, films);
  }
  fs::path Write(std::string_view name, const std::string& bytes) {
    test::WriteFileBytes(shop.File(name), bytes);
    return shop.File(name);
  }
  void ImportMembers(std::string_view name) {
    // Replaces any answers left from before, so the import's question for a file gets this name.
    ui.promptAnswers = {std::string(name)};
    ImportMembersCsv(shop, ui);
  }
  void ImportFilms(std::string_view name) {
    ui.promptAnswers = {std::string(name)};
    ImportFilmsCsv(shop, ui);
  }
  // Returns a copy, since the next search overwrites shop.members.current. The EXPECT does not
  // stop on a failed search, and what comes back then is whatever record was current.
  MemberRecord Member(std::int32_t number) {
    EXPECT_EQ(FindMember(shop, ui, number, false), number);
    return shop.members.current;
  }
  // Reads the latest preview, so an import must have got as far as showing one.
  std::string Shown(int id) const { return std::string(ui.previews.back().Text(id)); }
  // Find's result is used unchecked: the id has to be one the preview contains.
  std::vector<std::string> List(int id) const { return ui.previews.back().Find(id)->items; }
};

using namespace csv_preview;

TEST(ImportMembers, RowsAreCheckedAsTheFormChecksAndTheRefusedGoBesideTheFile) {
  // Member 1 is there beforehand, which is why the count on file ends at 2.
  CsvShop s({test::MakeMember(1, "SMITH")});
  s.Write("members.csv",
          "Number,Name,Initial,Category,Join date,Date of birth,Town,Shoe size\r\n"
          "2,brown,a,1,01/02/1995,,LEEDS,9\r\n"
          "3,X,,1,,,,\r\n"                                   // the form's own check
          "4,[OX,,1,,,,\r\n"
          "5,GREEN,,2001,,,,\r\n"
          "6,WHITE,,one,,,,\r\n"
          "7,GREY,,1,31/02/1995,,,\r\n"
          "8,BLACK,,1,,SOON,,\r\n"
          "9,PINK,,1,,,A TOWN WITH A VERY LONG NAME,\r\n"
          "0,RED,,1,,,,\r\n"
          "10,BLUE,,1,,,,,,surplus\r\n"
          "\r\n"
          "11,\"OPEN,,1\r\n");
  s.ImportMembers("members.csv");
  ASSERT_EQ(s.ui.previews.size(), 1u);
  EXPECT_EQ(s.Shown(kSkipped), "Shoe size");
  EXPECT_EQ(s.Shown(kRowsRead), "11");
  EXPECT_EQ(s.Shown(kToStore), "1");
  EXPECT_EQ(s.List(kRefusedList),
            (std::vector<std::string>{"Line 3: The name must have at least two characters.",
                                      "Line 4: Invalid characters in name.", "Line 5: Invalid category (1-2000)",
                                      "Line 6: Category: not a whole number", "Line 7: Join date: not a date",
                                      "Line 8: Date of birth: not a date", "Line 9: Town: more than 19 characters",
                                      "Line 10: Number outside range.",
                                      "Line 11: More cells than the first line has headings",
                                      "Line 13: A quoted cell is not closed"}));
  const MemberRecord brown = s.Member(2);
  EXPECT_EQ(TextOf(brown.surname), "BROWN");  // in capitals, as the form makes them
  EXPECT_EQ(TextOf(brown.initial), "A");
  EXPECT_EQ(TextOf(brown.joinDate), "01/02/1995");
  EXPECT_EQ(TextOf(brown.town), "LEEDS");
  EXPECT_EQ(TextOf(brown.lastUsed), "NEW");
  EXPECT_EQ(s.shop.members.index.onSystemCount, 2);

  const std::string refused = test::ReadFileBytes(s.shop.File("members-refused.csv"));
  const Rows rows = ReadAll(refused);
  // The headings and the ten refused rows.
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[0].back(), "Reason");
  // A refused row goes out with its cells as they came, the skipped "Shoe size" column among them,
  // and the reason is added as a ninth cell.
  EXPECT_EQ(rows[1], (std::vector<std::string>{"3", "X", "", "1", "", "", "", "",
                                                "The name must have at least two characters."}));
  EXPECT_EQ(s.ui.messages.back().text, "Stored: 1 members. The rows refused are in members-refused.csv.");
  const std::string log = test::ReadFileBytes(s.shop.File("bun4.dat"));
  // The log line starts with the clock's time and date and counts both the stored and the refused
  // rows.
  EXPECT_NE(log.find("09:05 07/03/1998  Import: 1 members from members.csv, 10 rows refused\r\n"),
            std::string::npos);
}

TEST(ImportMembers, NumbersGivenAreKeptWhenFreeAndTheRestTakeTheNextFree) {
  CsvShop s({test::MakeMember(1, "SMITH"), test::MakeMember(3, "JONES")});
  s.Write("members.csv",
          "Name,Number\r\n"
          "AMES,5\r\n"   // free: kept
          "BELL,3\r\n"   // the shop's
          "CROW,\r\n"    // none given
          "DALE,5\r\n"   // an earlier row's
          "EADE,2\r\n"   // free, though a row before wanted the next free number
          "FOX,5\r\n");
  s.ImportMembers("members.csv");
  // Numbers that can be kept are settled before any new one is given out. BELL gets 4 and not 2,
  // because EADE asks for 2 further down; CROW then skips 5, which AMES keeps, and takes 6, and
  // DALE and FOX get 7 and 8.
  EXPECT_EQ(s.List(kNewNumberList),
            (std::vector<std::string>{"Line 3: 3 is in use, stored as 4", "Line 4: no number, stored as 6",
                                      "Line 5: 5 is on line 2, stored as 7", "Line 7: 5 is on line 2, stored as 8"}));
  EXPECT_EQ(s.Shown(kNewNumbers), "4");
  // EADE on 2 is in no list above, so this loop is what shows that the number asked for was kept.
  for (auto [number, surname] : {std::pair{5, "AMES"}, std::pair{4, "BELL"}, std::pair{6, "CROW"},
                                 std::pair{7, "DALE"}, std::pair{2, "EADE"}, std::pair{8, "FOX"}})
    EXPECT_EQ(TextOf(s.Member(number).surname), surname);
}

TEST(ImportMembers, Utf8WithOrWithoutAMarkAndLatin1GiveTheSameRecords) {
  // The euro sign has no place in Latin-1 and is stored as a question mark, which counts as 1. In
  // the Latin-1 text below the question mark was there from the start, so that count is 0.
  const std::string rows = "Name,Comment\r\nCAF\xC3\x89,NO \xE2\x82\xAC SIGN\r\n";
  const std::string latin1 = "Name,Comment\r\nCAF\xC9,NO ? SIGN\r\n";
  struct Case {
    std::string bytes;
    const char* characters;
    const char* unmapped;
  } cases[] = {{"\xEF\xBB\xBF" + rows, "UTF-8 with a byte-order mark", "1"},
               {rows, "UTF-8", "1"},
               {latin1, "Latin-1", "0"}};
  for (const Case& c : cases) {
    // A new shop for each case, so the one row without a number gets number 1 every time.
    CsvShop s;
    s.Write("m.csv", c.bytes);
    s.ImportMembers("m.csv");
    EXPECT_EQ(s.Shown(kCharacters), c.characters);
    EXPECT_EQ(s.Shown(kUnmapped), c.unmapped);
    const MemberRecord member = s.Member(1);
    EXPECT_EQ(TextOf(member.surname), "CAF\xC9");
    EXPECT_EQ(TextOf(member.comment), "NO ? SIGN");
  }
}

TEST(ImportMembers, HeadingsIgnoreCaseAndBlanksAndAMissingColumnTakesTheBlankForm) {
  CsvShop s;
  // Blanks are ignored around and inside a heading, so " credit CARD " and JOINDATE both find
  // their columns. The two empty cells at the end test the defaults.
  s.Write("m.csv", "NAME, credit CARD ,JOINDATE,Category\r\nSMITH,1234,,\r\n");
  s.ImportMembers("m.csv");
  const MemberRecord m = s.Member(1);
  EXPECT_EQ(TextOf(m.creditCard), "1234");
  EXPECT_EQ(TextOf(m.joinDate), "07/03/1998");    // an empty cell: today, as the blank form
  EXPECT_EQ(m.category, 1);
  EXPECT_EQ(TextOf(m.dateOfBirth), "N/A");        // no column: as the blank form
  EXPECT_EQ(TextOf(m.town), " ");
  EXPECT_EQ(s.Shown(kSkipped), "none");

  CsvShop none;
  // With no known heading in the first line there is nothing to store, so the import stops with a
  // message before the preview.
  none.Write("m.csv", "SMITH,JONES\r\n");
  none.ImportMembers("m.csv");
  EXPECT_TRUE(none.ui.previews.empty());
  ASSERT_EQ(none.ui.messages.size(), 1u);
  EXPECT_TRUE(none.ui.messages[0].text.starts_with("The first line of m.csv names none of the columns Number, Title,"));
}

TEST(ImportMembers, CancelAtThePreviewWritesNothing) {
  CsvShop s;
  // One good row and one refused, so that without the Cancel a record, a file of refused rows and
  // a log line would all be due.
  s.Write("m.csv", "Name\r\nSMITH\r\nX\r\n");
  // The file's bytes beforehand; it already holds one deleted record, whose slot would otherwise
  // be filled.
  const std::string before = test::ReadFileBytes(s.shop.File("member.dat"));
  s.ui.press = DialogModel::kCancel;
  s.ImportMembers("m.csv");
  EXPECT_EQ(s.ui.previews.size(), 1u);
  EXPECT_EQ(test::ReadFileBytes(s.shop.File("member.dat")), before);
  EXPECT_FALSE(fs::exists(s.shop.File("m-refused.csv")));
  EXPECT_FALSE(fs::exists(s.shop.File("bun4.dat")));
  EXPECT_EQ(s.shop.members.index.onSystemCount, 0);
}

TEST(ImportMembers, AllRowsOrNoneWhenTheDiskFails) {
  // Two deleted slots to fill, and the rest appended.
  CsvShop s({test::MakeMember(-1, ""), test::MakeMember(1, "SMITH"), test::MakeMember(-1, "")});
  std::string csv = "Name\r\n";
  // No numbers are given and SMITH has 1, so MEMBER i gets number i + 2.
  for (int i = 0; i < 50; ++i) csv += Format("MEMBER %d\r\n", i);
  s.Write("m.csv", csv);
  const std::string before = test::ReadFileBytes(s.shop.File("member.dat"));
  {
    // The inner scope ends the fault, so the second import below runs on a working disk.
    test::DiskFault fault(1);  // the journal's write
    s.ImportMembers("m.csv");
  }
  EXPECT_EQ(s.ui.messages.back().text, "Not able to write to member.dat");
  EXPECT_EQ(test::ReadFileBytes(s.shop.File("member.dat")), before);
  // The index in memory has to match the unchanged file: one live record, two deleted slots, and
  // number 2 still free for the next try.
  EXPECT_EQ(s.shop.members.index.onSystemCount, 1);
  EXPECT_EQ(s.shop.members.index.deletedCount, 2);
  EXPECT_FALSE(FindEntry(s.shop.members.index, 2).found);
  EXPECT_EQ(s.shop.pane.LineCount(), 0);

  s.ImportMembers("m.csv");
  EXPECT_EQ(s.shop.members.index.onSystemCount, 51);
  EXPECT_EQ(s.shop.members.index.deletedCount, 0);
  // Three slots were there and two of them were refilled, so 48 of the 50 rows were appended: 3 +
  // 48 = 51 records.
  EXPECT_EQ(fs::file_size(s.shop.File("member.dat")), 51 * sizeof(MemberRecord));
  EXPECT_EQ(TextOf(s.Member(2).surname), "MEMBER 0");  // into the slot deleted first
  // Set by the search inside Member on the line before, so the two lines belong together in this
  // order.
  EXPECT_EQ(s.shop.members.currentSlot, 0);
  // MEMBER 0 and MEMBER 1 fill the deleted slots 0 and 2, so MEMBER 2, with number 4, is the first
  // to go past the old end, into slot 3.
  EXPECT_EQ(TextOf(s.Member(4).surname), "MEMBER 2");  // then appended
  EXPECT_EQ(s.shop.members.currentSlot, 3);
}

TEST(ImportFilms, FilmRowsCheckBandCategoryCertificateAndDates) {
  CsvShop s;
  s.Write("f.csv",
          "Title,Category,Certificate,Charge band,Date purchased,Cost,Number of rentals,Total revenue,"
          "Last hire date\r\n"
          "ALIENS,thr,18,2,1997-05-03,12.99,3,7.5,09:05 06/03/1998\r\n"
          "{BRACE,THR,18,2,,,,,\r\n"
          "BAND,THR,18,9,,,,,\r\n"
          "GENRE,WES,18,1,,,,,\r\n"
          "CERT,THR,X,1,,,,,\r\n"
          "COST,THR,PG,1,,1.5.0,,,\r\n"
          "PLAIN,,,,,,,,\r\n");
  s.ImportFilms("f.csv");
  EXPECT_EQ(s.List(kRefusedList),
            (std::vector<std::string>{"Line 3: Invalid characters in title.", "Line 4: Invalid charge band (1-8)",
                                      "Line 5: Category: not one of the shop's nine",
                                      "Line 6: Certificate: not U, UC, PG, 12, 15, 18 or E",
                                      "Line 7: Cost: not an amount"}));
  ASSERT_EQ(FindFilm(s.shop, s.ui, 1, false), 1);
  const FilmRecord aliens = s.shop.films.current;
  // Typed as "thr": the category is put in capitals before it is compared with the shop's codes
  // and stored.
  EXPECT_EQ(TextOf(aliens.category), "THR");
  EXPECT_EQ(TextOf(aliens.datePurchased), "03/05/1997");
  // The cell had a blank between time and date, and the stored stamp has none.
  EXPECT_EQ(TextOf(aliens.lastHireDate), "09:0506/03/1998");
  // 12.99 has no exact float, so the comparison allows for rounding.
  EXPECT_FLOAT_EQ(aliens.cost, 12.99f);
  EXPECT_EQ(aliens.rentalCount, 3);
  EXPECT_EQ(aliens.returnDate[5], ' ');  // as a new film starts
  // Refused rows use up no numbers: five lines lie between ALIENS and PLAIN, yet PLAIN is film 2.
  ASSERT_EQ(FindFilm(s.shop, s.ui, 2, false), 2);
  const FilmRecord plain = s.shop.films.current;
  // Empty cells where a film needs a value take the blank form's.
  EXPECT_EQ(TextOf(plain.category), "DRA");
  EXPECT_EQ(plain.chargeBand, 1);
  EXPECT_EQ(TextOf(plain.datePurchased), "07/03/1998");
  // An empty certificate is a valid value and stays empty, unlike the category, band and date
  // above.
  EXPECT_EQ(TextOf(plain.certificate), "");
}

// Made as the NEW MEMBER form makes them.
MemberRecord FormMember(std::int32_t number, const char* surname, const char* road) {
  MemberRecord m = test::MakeMember(number, surname);
  SetText(m.title, "MRS");
  SetText(m.initial, "J K");
  SetText(m.road, road);
  // The comma here and the quotes in the comment make the export quote these cells, so the way
  // back has to undo it.
  SetText(m.town, "KINGSTON, SURREY");
  SetText(m.comment, "SAYS \"HELLO\"");
  SetText(m.dateOfBirth, "N/A");
  SetText(m.joinDate, "03/05/1995");
  SetText(m.creditCard, "1234 5678");
  m.totalHired = 12;
  // Called last, on the filled record, to bring the remaining fields to a new record's state. The
  // byte comparison after an import depends on that state being the same.
  PrepareNewMember(m);
  return m;
}

TEST(CsvRoundTrip, FormMadeRecordsComeBackByteForByte) {
  // The numbers are out of order with a deleted record between them, and the road starts with a
  // blank that must survive the trip.
  const std::vector<MemberRecord> members = {FormMember(12, "SMITH", " 3 LOW ROAD"), test::MakeMember(-1, ""),
                                             FormMember(4, "O'NEIL-\xC9TIENNE", "1, THE PARADE")};
  CsvShop from(members);
  from.ui.promptAnswers = {"members.csv"};
  ExportMembersCsv(from.shop, from.ui);
  ASSERT_EQ(from.ui.messages.back().text, "Complete.");
  // Out in UTF-8, as spreadsheets read it.
  EXPECT_NE(test::ReadFileBytes(from.shop.File("members.csv")).find("O'NEIL-\xC3\x89TIENNE"), std::string::npos);

  CsvShop into;
  fs::copy_file(from.shop.File("members.csv"), into.shop.File("members.csv"));
  into.ImportMembers("members.csv");
  // Both numbers are free in the empty shop, so each member has to keep its own.
  EXPECT_EQ(into.Shown(kNewNumbers), "0");
  for (const MemberRecord& original : members) {
    // The deleted record has number -1 and is not expected in the other shop.
    if (original.number < 1) continue;
    const MemberRecord back = into.Member(original.number);
    // Compares whole records, so it also covers the bytes after the end of each text and the
    // fields that have no column.
    EXPECT_EQ(std::memcmp(&back, &original, sizeof back), 0) << original.number;
  }
}

// Each live record of `from` is in `into` under its number with every field
// the columns carry; the rest as a new record starts.
template <class Record>
void ExpectSameRecords(Shop& from, RecordFile<Record>& fromFile, Shop& into, RecordFile<Record>& intoFile, Ui& ui,
                       void (*prepareNew)(Record&)) {
  // The index keeps deleted entries ahead of the live ones, so starting here passes them by.
  for (std::size_t i = FirstLivePosition(fromFile.index); i < fromFile.index.pairs.size(); ++i) {
    const std::int32_t number = fromFile.index.pairs[i].number;
    // ASSERT leaves this function and not the test that called it, and it can be used here because
    // the function returns nothing.
    ASSERT_EQ(FindRecord(from, ui, fromFile, number, false), number);
    // Copied so that prepareNew can change it without touching the shop's current record.
    Record expected = fromFile.current;
    // The import stores its rows as new records, so the original is put in that state too before
    // the bytes are compared.
    prepareNew(expected);
    ASSERT_EQ(FindRecord(into, ui, intoFile, number, false), number);
    EXPECT_EQ(std::memcmp(&intoFile.current, &expected, sizeof expected), 0) << number;
  }
}

TEST(CsvRoundTrip, ADemoShopExportedIntoAnEmptyShopGivesTheSameRecords) {
  test::TempDir demoDir;
  const fs::path demo = demoDir.path() / "demo";
  const ClockReading today = MakeReading(7, 3, 1998, 9, 5);
  std::string error;
  ASSERT_TRUE(CreateDemoShop(demo, DemoSize{300, 500, 11}, today, &error)) << error;
  FixedClock clock(today);
  Shop shop(demo, clock);
  ImportingUi ui;
  shop.startUpTime = clock.Now();
  ASSERT_TRUE(StartUpCheck(shop, ui));
  // One answer for each of the two exports, used in this order.
  ui.promptAnswers = {"members.csv", "films.csv"};
  ExportMembersCsv(shop, ui);
  ExportFilmsCsv(shop, ui);

  CsvShop into;
  // The film import checks categories against the shop's own codes, so without this copy films
  // with codes the empty shop lacks would be refused.
  std::memcpy(into.shop.config.categoryCodes, shop.config.categoryCodes, sizeof shop.config.categoryCodes);
  for (const char* name : {"members.csv", "films.csv"}) fs::copy_file(demo / name, into.shop.File(name));
  into.ImportMembers("members.csv");
  into.ImportFilms("films.csv");
  // Two previews, members and films. A refused row or a changed number would make the comparisons
  // further down fail with a less clear cause.
  for (const DialogModel& preview : into.ui.previews) {
    EXPECT_EQ(preview.Text(kRefused), "0");
    EXPECT_EQ(preview.Text(kNewNumbers), "0");
  }
  // Equal counts rule out surplus records in the new shop, which the loop in ExpectSameRecords
  // would not notice, as it goes through the old shop's records.
  EXPECT_EQ(into.shop.members.index.onSystemCount, shop.members.index.onSystemCount);
  EXPECT_EQ(into.shop.films.index.onSystemCount, shop.films.index.onSystemCount);
  ExpectSameRecords(shop, shop.members, into.shop, into.shop.members, ui, PrepareNewMember);
  ExpectSameRecords(shop, shop.films, into.shop, into.shop.films, ui, PrepareNewFilm);

  // And out again, the same files.
  into.ui.promptAnswers = {"members-again.csv", "films-again.csv"};
  ExportMembersCsv(into.shop, into.ui);
  ExportFilmsCsv(into.shop, into.ui);
  // Stricter than comparing records: the order of rows, the quoting and the way amounts are
  // written must come out the same as well.
  EXPECT_EQ(test::ReadFileBytes(into.shop.File("members-again.csv")), test::ReadFileBytes(demo / "members.csv"));
  EXPECT_EQ(test::ReadFileBytes(into.shop.File("films-again.csv")), test::ReadFileBytes(demo / "films.csv"));
}

TEST(ExportCsv, RefusesTheShopsOwnFilesAndAsksBeforeReplacingOne) {
  CsvShop s({FormMember(1, "SMITH", "A ROAD")});
  // The file on disk is member.dat, so this also shows that capitals do not get a name past the
  // check.
  s.ui.promptAnswers = {"MEMBER.DAT"};
  ExportMembersCsv(s.shop, s.ui);
  EXPECT_EQ(s.ui.messages.back().text, "MEMBER.DAT is one of the shop's own files: export to another name.");

  s.Write("members.csv", "keep me");
  s.ui.promptAnswers = {"members.csv"};
  // Declines the replacement, and the old contents have to be left as they were.
  s.ui.replies = {Reply::No};
  ExportMembersCsv(s.shop, s.ui);
  EXPECT_EQ(s.ui.messages.back().text, "members.csv is there already. Replace it?");
  EXPECT_EQ(test::ReadFileBytes(s.shop.File("members.csv")), "keep me");

  s.ui.promptAnswers = {"members.csv"};
  // Yes answers the question about replacing, and this time the file is written.
  s.ui.replies = {Reply::Yes, Reply::Ok};
  ExportMembersCsv(s.shop, s.ui);
  const std::string written = test::ReadFileBytes(s.shop.File("members.csv"));
  // The file starts with the UTF-8 byte-order mark. In the row the empty area leaves two commas
  // together, and the town is quoted for its own comma.
  EXPECT_TRUE(written.starts_with("\xEF\xBB\xBFNumber,Title,Initial,Name,Road,Area,Town,Postcode,Telephone,"
                                  "Category,Pin,Comment,Credit card,Total hired,Date of birth,Join date,"
                                  "Family 1,Family 2\r\n1,MRS,J K,SMITH,A ROAD,,\"KINGSTON, SURREY\","))
      << written;
}

TEST(ImportCsv, ATypedNameReachesTheFileSystemInUtf8) {
  CsvShop s;
  // The file is made under the UTF-8 form of the name, in which the accented letter takes two
  // bytes.
  s.Write("caf\xC3\xA9.csv", "Name\r\nSMITH\r\n");
  s.ImportMembers("caf\xE9.csv");  // as the prompt gives it: Latin-1
  ASSERT_EQ(s.ui.previews.size(), 1u);
  // The preview shows the name as it was typed, in Latin-1; the UTF-8 form is for the file system.
  EXPECT_EQ(s.Shown(kFile), "caf\xE9.csv");
  EXPECT_EQ(TextOf(s.Member(1).surname), "SMITH");
}

}  // namespace
}  // namespace ct
