// The facts kept per film and member slot, and the counts they make, against a
// recount from the files after each command of a day at the counter; and the
// lists that pass over records by those facts against a walk that reads them all.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "compare/CounterUi.h"
#include "core/Calendar.h"
#include "core/FixedText.h"
#include "data/ActivityCounts.h"
#include "data/ChangeUnit.h"
#include "data/RecordDeletion.h"
#include "data/RecordStore.h"
#include "demo/DemoShop.h"
#include "lists/FilmLists.h"
#include "lists/MemberLists.h"
#include "records/RecordFacts.h"
#include "records/RecordKinds.h"
#include "rental/Rental.h"
#include "rental/RentalDialog.h"
#include "returns/ReturnHistory.h"
#include "returns/ReturnUndo.h"
#include "returns/Returns.h"
#include "shell/StartUpCheck.h"
#include "shop/ActivityFigures.h"
#include "shop/ClockTexts.h"
#include "support/Faults.h"
#include "support/TestShop.h"

namespace ct {
namespace {

// The return deadlines used further down, 12:00 and 23:00, lie on either side of this 16:30.
const ClockReading kSaturdayAfternoon = MakeReading(7, 3, 1998, 16, 30);

// Reads the file itself and not the shop's memory, so the recount does not lean on what it is
// checking. The division drops an incomplete record at the end.
template <class Record>
std::vector<Record> RecordsOf(const test::TestShop& t) {
  const std::string bytes = test::ReadFileBytes(t.File(RecordKind<Record>::kFileName));
  std::vector<Record> records(bytes.size() / sizeof(Record));
  std::memcpy(records.data(), bytes.data(), records.size() * sizeof(Record));
  return records;
}

// Every slot's facts as the file now gives them, the tally and the count they
// make, and the activity as a count through both files finds it.
void ExpectKeptFactsMatchTheFiles(test::TestShop& t, const char* after) {
  SCOPED_TRACE(after);
  Shop& shop = t.shop;
  const std::vector<FilmRecord> films = RecordsOf<FilmRecord>(t);
  const std::vector<MemberRecord> members = RecordsOf<MemberRecord>(t);
  // The facts may cover more slots than the file has records, but not fewer. Stopping here keeps
  // the loops below from asking for slots that are not known.
  ASSERT_GE(KnownSlots(shop.films.facts), films.size());
  ASSERT_GE(KnownSlots(shop.members.facts), members.size());

  DueTally out;
  ActivityFigures counted;
  // Comes before the loop because the overdue days are reckoned against shop.lastReading.
  TimeStamp(shop);
  for (std::size_t slot = 0; slot < films.size(); ++slot) {
    const FilmSlotFacts facts = FilmFactsOf(films[slot]);
    const FilmSlotFacts kept = FactsAt(shop.films.facts, static_cast<std::int32_t>(slot));
    // Comparing the bytes covers the whole of the facts, so a field added to them later is checked
    // without a change here.
    EXPECT_EQ(std::memcmp(&facts, &kept, sizeof facts), 0) << "film slot " << slot;
    if (IsOnHire(facts)) out.Add(facts.due);
    // Counted from the record's own fields and not from its facts, so a mistake in FilmFactsOf
    // cannot hide by being on both sides of the comparison. A slot without a positive number does
    // not count.
    if (films[slot].number > 0 && films[slot].onHireTo != 0) {
      ++counted.filmsOnLoan;
      const std::string_view due = TextOf(films[slot].returnDate);
      if (OverdueDaysAt(shop.lastReading, TextOf(shop.config.returnDeadline), due) > 0) ++counted.overdueCount;
    }
  }
  EXPECT_TRUE(out == shop.films.facts.out);
  for (std::size_t slot = 0; slot < members.size(); ++slot) {
    const MemberSlotFacts facts = MemberFactsOf(members[slot]);
    const MemberSlotFacts kept = FactsAt(shop.members.facts, static_cast<std::int32_t>(slot));
    EXPECT_EQ(std::memcmp(&facts, &kept, sizeof facts), 0) << "member slot " << slot;
    if (members[slot].number > 0 && members[slot].transactionOpen != 0) ++counted.activeMembers;
  }
  EXPECT_EQ(shop.members.facts.openCount, counted.activeMembers);

  // These figures come from the kept facts, so they must agree with the count just made from the
  // records.
  const ActivityFigures kept = KeptActivity(shop);
  EXPECT_EQ(kept.filmsOnLoan, counted.filmsOnLoan);
  EXPECT_EQ(kept.overdueCount, counted.overdueCount);
  EXPECT_EQ(kept.activeMembers, counted.activeMembers);
}

// A demo shop on disk, started up and driven through a scripted UI. The files must be made before
// StartUpCheck can load them, and the undo setting must be on for the test that takes a return
// back. Pages are kept because the list tests compare them. The constructor uses EXPECT because
// ASSERT returns from its function, which a constructor does not allow.
struct DemoDay {
  DemoDay() {
    std::string error;
    EXPECT_TRUE(CreateDemoShop(t.dir.path(), {160, 300, 25}, kSaturdayAfternoon, &error)) << error;
    t.shop.startUpTime = kSaturdayAfternoon;
    EXPECT_TRUE(StartUpCheck(t.shop, ui));
    t.shop.settings.SetBool(kUndoReturnSetting, true);
    ui.keepPages = ui.moreToTheEnd = true;
  }

  // A member who may rent at once, and films in the shop.
  std::int32_t FreeMember() {
    // Walks the index and reads the members one by one until one fits, leaving that member as the
    // current record. The numbers handed out are remembered, so a second call gives another member
    // even if the first never rented. Zero means that nobody fits.
    for (const IndexPair& pair : t.shop.members.index.pairs) {
      if (!IsLiveNumber(pair.number)) continue;
      FindMember(t.shop, ui, pair.number, false);
      const MemberRecord& m = t.shop.members.current;
      if (m.owed == 0 && m.transactionOpen == 0 && m.category == 1 && !HoldsAnyFilm(m) &&
          std::find(used.begin(), used.end(), m.number) == used.end()) {
        used.push_back(m.number);
        return m.number;
      }
    }
    return 0;
  }
  // Gives the first films in index order that match, and fewer than count if the shop runs out. It
  // reads through films.current, so a caller that needs a certain current film must find it after
  // this call.
  std::vector<std::int32_t> FilmsWhere(bool onHire, std::size_t count) {
    std::vector<std::int32_t> numbers;
    for (const IndexPair& pair : t.shop.films.index.pairs) {
      if (!IsLiveNumber(pair.number) || numbers.size() == count) continue;
      FindFilm(t.shop, ui, pair.number, false);
      if ((t.shop.films.current.onHireTo != 0) == onHire) numbers.push_back(pair.number);
    }
    return numbers;
  }

  // Queues the whole dialog before running it. Two films give the answers member, film, film and
  // the presses kItem, kItem, kFinish.
  void Rent(std::int32_t member, const std::vector<std::int32_t>& films) {
    ui.answers.push_back(std::to_string(member));
    for (std::int32_t film : films) {
      ui.answers.push_back(std::to_string(film));
      ui.presses.push_back(rental_dialog::kItem);
    }
    ui.presses.push_back(rental_dialog::kFinish);
    RunRental(t.shop, ui, false);
  }
  // The presses are replaced and not added to, so nothing left over from an earlier dialog can
  // answer this one.
  void Return(std::int32_t film) {
    ui.answers.push_back(std::to_string(film));
    ui.presses = {1};
    RunReturn(t.shop, ui);
  }

  test::TestShop t{kSaturdayAfternoon};
  bench::CounterUi ui;
  // Members that FreeMember has already handed out.
  std::vector<std::int32_t> used;
};

TEST(KeptFacts, EqualARecountAfterEveryCommandOfTheDay) {
  DemoDay day;
  Shop& shop = day.t.shop;
  ExpectKeptFactsMatchTheFiles(day.t, "the start-up");
  // With nothing on hire the tallies would match as two empty ones and prove little.
  ASSERT_GT(shop.films.facts.out.Total(), 0);

  const std::vector<std::int32_t> rented = day.FilmsWhere(false, 2);
  const std::int32_t renter = day.FreeMember();
  const std::int32_t openBefore = shop.members.facts.openCount;
  day.Rent(renter, rented);
  // Reads the film back to show that the rental took place; a dialog that did nothing would also
  // leave facts that match the files.
  FindFilm(shop, day.ui, rented[1], false);
  ASSERT_EQ(shop.films.current.onHireTo, renter);
  // Two films go out in one transaction, so the count of open members rises by one.
  EXPECT_EQ(shop.members.facts.openCount, openBefore + 1);
  ExpectKeptFactsMatchTheFiles(day.t, "a rental");

  day.Return(rented[0]);
  FindFilm(shop, day.ui, rented[0], false);
  ASSERT_EQ(shop.films.current.onHireTo, 0);
  ExpectKeptFactsMatchTheFiles(day.t, "a return");

  UndoLastReturn(shop, day.ui);
  FindFilm(shop, day.ui, rented[0], false);
  ASSERT_EQ(shop.films.current.onHireTo, renter);
  ExpectKeptFactsMatchTheFiles(day.t, "the undo of the return");

  // A new film, stored into the oldest deleted slot or at the end.
  FilmRecord film = shop.films.current;
  // The copy is of the film just put back on hire, so it needs a number of its own and must be
  // cleared of its hirer before it is stored as a new film.
  film.number = LowestFreeNumber(shop.films.index);
  SetText(film.category, "SCI");
  film.onHireTo = 0;
  shop.films.current = film;
  ASSERT_TRUE(StoreNewRecord(shop, day.ui, shop.films));
  ExpectKeptFactsMatchTheFiles(day.t, "a new film");

  // A film out, and the member who has it, deleted.
  FindFilm(shop, day.ui, day.FilmsWhere(true, 1)[0], false);
  // Noted before the deletion, while the film is still the current record.
  const std::int32_t holder = shop.films.current.onHireTo;
  ASSERT_TRUE(DeleteCurrentRecord(shop, day.ui, shop.films));
  ASSERT_NE(FindMember(shop, day.ui, holder, false), 0);
  ASSERT_TRUE(DeleteCurrentRecord(shop, day.ui, shop.members));
  ExpectKeptFactsMatchTheFiles(day.t, "the deletions");

  // A film back, one out on a date nobody else has it due, a member opened
  // and a new member: all in a unit that is dropped, then in one the disk
  // refuses.
  const std::vector<std::int32_t> out = day.FilmsWhere(true, 1), in = day.FilmsWhere(false, 1);
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused" : "dropped");
    {
      // Declared before the unit and so destroyed after it: the disk goes on refusing until the
      // unit has been wound up.
      std::unique_ptr<test::DiskFault> full = refused ? std::make_unique<test::DiskFault>() : nullptr;
      ChangeUnit unit(shop, day.ui);
      FilmRecord back;
      ASSERT_EQ(ReadFilm(shop, day.ui, out[0], back), RecordRead::Done);
      back.onHireTo = 0;
      StoreFilm(shop, day.ui, back);
      FilmRecord lent;
      ASSERT_EQ(ReadFilm(shop, day.ui, in[0], lent), RecordRead::Done);
      lent.onHireTo = renter;
      // A due date of its own adds a new entry to the tally, which has to disappear again with the
      // unit.
      SetText(lent.returnDate, "10:0001/01/2031");
      StoreFilm(shop, day.ui, lent);
      // FreeMember gives a different member on the second pass, as it does not repeat itself.
      FindMember(shop, day.ui, day.FreeMember(), false);
      MemberRecord opened = shop.members.current;
      opened.transactionOpen = 2;
      opened.onHireFilms[0] = in[0];
      SetText(opened.onHireDue[0], "10:0001/01/2031");
      StoreMember(shop, day.ui, opened);
      shop.members.current.number = LowestFreeNumber(shop.members.index);
      StoreNewRecord(shop, day.ui, shop.members);
      // In the first pass Commit is not called, and the unit is dropped when the block ends. The
      // facts are compared after the block, once the unit and the disk fault are gone.
      if (refused) {
        EXPECT_FALSE(unit.Commit());
      }
    }
    ExpectKeptFactsMatchTheFiles(day.t, "a unit that did not stand");
  }
}

// What a list leaves behind: the pages it showed and the record it ended on, which later commands
// would find as the current one.
struct ListPages {
  std::vector<ListPage> pages;
  std::vector<unsigned char> current;  // the current record's bytes after the list
  std::int32_t currentSlot;
};

// ListRecord picks the film or the member file to suit the list. Earlier pages are cleared first,
// and the current record is copied byte for byte after the run, because the next run overwrites
// it.
template <class Record>
ListPages PagesOf(DemoDay& day, const IndexList<Record>& list, std::vector<std::string> answers) {
  RecordFile<Record>& file = ListRecord<Record>::File(day.t.shop);
  day.ui.pagesShown.clear();
  for (std::string& answer : answers) day.ui.answers.push_back(std::move(answer));
  ShowIndexList(day.t.shop, day.ui, list);
  const auto* bytes = reinterpret_cast<const unsigned char*>(&file.current);
  return {day.ui.pagesShown, {bytes, bytes + sizeof(Record)}, file.currentSlot};
}

// Without facts every slot is unknown, and the walk reads every record.
template <class Record>
void ExpectTheSameAsReadingEveryRecord(DemoDay& day, const IndexList<Record>& list,
                                       const std::vector<std::string>& answers) {
  SCOPED_TRACE(list.title);
  RecordFile<Record>& file = ListRecord<Record>::File(day.t.shop);
  const ListPages fromFacts = PagesOf(day, list, answers);
  // The facts are taken out for the second run and put back before the first ASSERT, so a failed
  // comparison does not leave the shop without them for the lists that follow.
  FileFacts<Record> kept = std::exchange(file.facts, {});
  const ListPages fromRecords = PagesOf(day, list, answers);
  file.facts = std::move(kept);

  // The loop indexes both sets of pages by the same number, so their counts must agree first.
  ASSERT_EQ(fromFacts.pages.size(), fromRecords.pages.size());
  for (std::size_t p = 0; p < fromFacts.pages.size(); ++p) {
    EXPECT_EQ(fromFacts.pages[p].title, fromRecords.pages[p].title);
    EXPECT_EQ(fromFacts.pages[p].cells, fromRecords.pages[p].cells) << "page " << p;
    EXPECT_EQ(fromFacts.pages[p].full, fromRecords.pages[p].full) << "page " << p;
  }
  // Passing records over must not show in the current record either: both runs have to end on the
  // same bytes and the same slot.
  EXPECT_EQ(fromFacts.current, fromRecords.current);
  EXPECT_EQ(fromFacts.currentSlot, fromRecords.currentSlot);
}

TEST(KeptFacts, ListsPassingRecordsOverShowAndLeaveCurrentWhatReadingThemAllDoes) {
  DemoDay day;
  // A late item of a year on, which the overdue count takes as due today
  // once the return deadline has passed.
  SetText(day.t.shop.config.returnDeadline, "12:00");
  FindMember(day.t.shop, day.ui, day.FreeMember(), false);
  MemberRecord member = day.t.shop.members.current;
  member.transactionOpen = 2;
  member.onHireFilms[3] = 1;
  // The same day and month as the shop's clock, one year later. The record goes in through
  // StoreMember, so its facts are kept along with it.
  SetText(member.onHireDue[3], "10:0007/03/1999");
  ASSERT_TRUE(StoreMember(day.t.shop, day.ui, member));

  FindFilm(day.t.shop, day.ui, day.FilmsWhere(true, 1)[0], false);
  // Copied into a string because TextOf looks into the current film, which the lists replace.
  // Taking the category from a film on file gives the first list something to find.
  const std::string category(TextOf(day.t.shop.films.current.category));
  ExpectTheSameAsReadingEveryRecord(day, film_lists::kByCategory, {"1", category});
  ExpectTheSameAsReadingEveryRecord(day, film_lists::kByCategory, {"1", "NONE"});
  ExpectTheSameAsReadingEveryRecord(day, film_lists::kActive, {});
  ExpectTheSameAsReadingEveryRecord(day, member_lists::kActive, {"1"});
  // Before the deadline an item due today is not late yet, after it it is.
  for (const char* deadline : {"12:00", "23:00"}) {
    SetText(day.t.shop.config.returnDeadline, deadline);
    ExpectTheSameAsReadingEveryRecord(day, film_lists::kOverdue, {});
    ExpectTheSameAsReadingEveryRecord(day, member_lists::kOverdue, {});
  }
  // The loop ended on 23:00, and the late item set up above is listed once the deadline has
  // passed.
  SetText(day.t.shop.config.returnDeadline, "12:00");
  // The comparisons would also hold if both walks missed the member, so the number is looked for
  // in the first column of the pages themselves.
  const std::vector<ListPage> overdue = PagesOf(day, member_lists::kOverdue, {}).pages;
  bool listed = false;
  for (const ListPage& page : overdue) {
    for (const auto& row : page.cells) listed = listed || row[0] == std::to_string(member.number);
  }
  EXPECT_TRUE(listed);
}

}  // namespace
}  // namespace ct
