// The record index: lowest free number, look-up, insertion into re-used or new
// slots, deletion, and a long random run checked against a simple model.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <vector>

#include "records/RecordIndex.h"

namespace ct {
namespace {

// An index as the start-up check builds it: the numbers lie in slots 0, 1, ...
RecordIndex IndexOf(const std::vector<std::int32_t>& numbersBySlot, SortKeys* keys = nullptr) {
  // The order of calls matters: the index is reset to the file's record count, filled slot by
  // slot, and sorted last, because look-ups depend on the order by number.
  RecordIndex index;
  ResetIndex(index, static_cast<std::int32_t>(numbersBySlot.size()));
  for (std::size_t slot = 0; slot < numbersBySlot.size(); ++slot) {
    const auto s = static_cast<std::int32_t>(slot);
    const std::int32_t number = numbersBySlot[slot];
    // Without a key table the keyless overload is used. With one, a live record in slot 2 gets the
    // key 'A','C' and a deleted one gets two NULs, so a key shows which slot it came from.
    if (keys)
      AddLoadedRecord(index, *keys, number, s, number < 1 ? SortKey{} : SortKey{'A', static_cast<char>('A' + s)});
    else
      AddLoadedRecord(index, number, s);
  }
  SortIndex(index);
  return index;
}

std::vector<std::int32_t> Numbers(const RecordIndex& index) {
  std::vector<std::int32_t> numbers;
  for (const IndexPair& pair : index.pairs) numbers.push_back(pair.number);
  return numbers;
}

// Deleted pairs have numbers below 1 and therefore sort in front of the live ones. Their order
// among themselves is the order of re-use, so the first slot returned is the next to be filled.
std::vector<std::int32_t> DeletedSlotsInReuseOrder(const RecordIndex& index) {
  std::vector<std::int32_t> slots;
  for (std::size_t i = 0; i < FirstLivePosition(index); ++i) slots.push_back(index.pairs[i].slot);
  return slots;
}

void ExpectSorted(const RecordIndex& index) {
  EXPECT_TRUE(std::is_sorted(index.pairs.begin(), index.pairs.end(),
                             [](const IndexPair& a, const IndexPair& b) { return a.number < b.number; }));
}

// Returns -1 for a number that is not in the index, which cannot be mistaken for a slot.
std::int32_t SlotOf(const RecordIndex& index, std::int32_t number) {
  const IndexPosition at = FindEntry(index, number);
  return at.found ? index.pairs[at.position].slot : -1;
}

// Deleted records do not count as taken: {5, 3, -1, 1, 2} sorts to -1 1 2 3 5, and the first
// number missing from 1 upwards is 4. Without a gap the answer is one more than the highest
// number, and an empty index gives 1.
TEST(RecordIndex, LowestFreeNumberIsTheFirstGap) {
  struct Case {
    std::vector<std::int32_t> numbersBySlot;
    std::int32_t expected;
  };
  const Case cases[] = {
      {{1, 2, 4}, 3},           {{-1, -1}, 1},       {{2, 3}, 1},
      {{}, 1},                  {{1, 2, 3, 5}, 4},   {{5, 3, -1, 1, 2}, 4},
      {{-1, 1, 2, 3, -1}, 4},   {{1}, 2},            {{1, 2, 3}, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LowestFreeNumber(IndexOf(c.numbersBySlot)), c.expected)
        << ::testing::PrintToString(c.numbersBySlot);
  }
}

TEST(RecordIndex, FindEntryGivesThePositionFoundOrWhereTheNumberWouldGo) {
  const RecordIndex index = IndexOf({30, -1, 10, 20, -1});  // sorted: -1 -1 10 20 30
  struct Case {
    std::int32_t number;
    bool found;
    std::size_t position;
    std::int32_t slot;  // when found
  };
  const Case cases[] = {
      {10, true, 2, 2}, {20, true, 3, 3}, {30, true, 4, 0}, {5, false, 2, 0},
      {15, false, 3, 0}, {31, false, 5, 0},
      {-1, false, 0, 0}, {0, false, 0, 0},  // deleted pairs are never found
  };
  for (const Case& c : cases) {
    const IndexPosition at = FindEntry(index, c.number);
    EXPECT_EQ(at.found, c.found) << c.number;
    if (c.found) {
      EXPECT_EQ(at.position, c.position) << c.number;
      EXPECT_EQ(index.pairs[at.position].slot, c.slot) << c.number;
    } else if (c.number >= 1) {
      EXPECT_EQ(at.position, c.position) << c.number;
    }
  }
}

// Deleted slots form a queue. The two found at load come first in slot order, and a slot deleted
// later joins behind them, so the slots are filled as 1, 3, 2 and then the file grows.
TEST(RecordIndex, InsertionReusesTheOldestDeletedSlotBeforeGrowingTheFile) {
  SortKeys keys;
  RecordIndex index = IndexOf({1, -1, 3, -1}, &keys);  // slots 1 and 3 deleted at load
  ASSERT_TRUE(DeleteEntry(index, keys, 3, 2));         // deleted now: after those two
  EXPECT_EQ(DeletedSlotsInReuseOrder(index), (std::vector<std::int32_t>{1, 3, 2}));

  struct Step {
    std::int32_t number;
    std::int32_t slot;
    std::int32_t recordCount, deletedCount, onSystemCount;
  };
  // Numbers 7, 2 and 9 use up the three deleted slots while the record count stays 4. Numbers 4
  // and 3 then find none left and are appended as slots 4 and 5, raising the count to 6.
  const Step steps[] = {{7, 1, 4, 2, 2}, {2, 3, 4, 1, 3}, {9, 2, 4, 0, 4}, {4, 4, 5, 0, 5}, {3, 5, 6, 0, 6}};
  for (const Step& step : steps) {
    // The slot announced beforehand must be the one the insertion then uses, since a caller may
    // write the record there first.
    EXPECT_EQ(NewRecordSlot(index), step.slot);
    // The second key character differs for each number, so the check below shows that the key was
    // stored at the right slot.
    const SortKey key{'N', static_cast<char>('0' + step.number)};
    EXPECT_EQ(InsertEntry(index, keys, step.number, key), step.slot) << step.number;
    EXPECT_EQ(index.recordCount, step.recordCount) << step.number;
    EXPECT_EQ(index.deletedCount, step.deletedCount) << step.number;
    EXPECT_EQ(index.onSystemCount, step.onSystemCount) << step.number;
    EXPECT_EQ(keys.at(static_cast<std::size_t>(step.slot)).second, key.second);
    ExpectSorted(index);
  }
  EXPECT_EQ(Numbers(index), (std::vector<std::int32_t>{1, 2, 3, 4, 7, 9}));
  EXPECT_EQ(SlotOf(index, 1), 0) << "the record loaded first keeps its slot";
}

// A refused insertion returns no slot and must not consume the waiting deleted slot or alter its
// keys.
TEST(RecordIndex, InsertionRefusesANumberInUseOrBelowOne) {
  SortKeys keys;
  RecordIndex index = IndexOf({1, -1, 2}, &keys);
  const std::vector<std::int32_t> before = Numbers(index);
  for (std::int32_t number : {1, 2, 0, -1}) {
    EXPECT_FALSE(InsertEntry(index, keys, number, {'X', 'X'}).has_value()) << number;
  }
  EXPECT_EQ(Numbers(index), before);
  EXPECT_EQ(index.deletedCount, 1);
  EXPECT_EQ(index.onSystemCount, 2);
  EXPECT_EQ(keys[1].first, '\0') << "the deleted slot keeps its NUL keys";
}

// The file {3, -1, 2, 5, 4, 1} already has slot 1 deleted. Deleting number 1, which lies in slot
// 5, must give the re-use order 1, 5 and leave the other numbers in their slots.
TEST(RecordIndex, DeletionKeepsTheIndexSortedAndEveryOtherNumberFindable) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> numbersBySlot;
    std::int32_t deleted;
  };
  const Case cases[] = {
      {"first number, in the last slot", {3, -1, 2, 5, 4, 1}, 1},
      {"middle number, in the first slot", {3, -1, 2, 5, 4, 1}, 3},
      {"last number", {3, -1, 2, 5, 4, 1}, 5},
      {"only entry", {8}, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SortKeys keys;
    RecordIndex index = IndexOf(c.numbersBySlot, &keys);
    // Slot and queue have to be read before the deletion, because the number cannot be looked up
    // afterwards.
    const std::int32_t slot = SlotOf(index, c.deleted);
    const std::vector<std::int32_t> olderDeleted = DeletedSlotsInReuseOrder(index);

    ASSERT_TRUE(DeleteEntry(index, keys, c.deleted, slot));

    ExpectSorted(index);
    std::vector<std::int32_t> expectedDeleted = olderDeleted;
    expectedDeleted.push_back(slot);
    EXPECT_EQ(DeletedSlotsInReuseOrder(index), expectedDeleted);
    EXPECT_FALSE(FindEntry(index, c.deleted).found);
    for (std::size_t s = 0; s < c.numbersBySlot.size(); ++s) {
      const std::int32_t number = c.numbersBySlot[s];
      if (number < 1 || number == c.deleted) continue;
      EXPECT_EQ(SlotOf(index, number), static_cast<std::int32_t>(s)) << number;
      EXPECT_NE(keys[s].first, '\0') << number;
    }
    EXPECT_EQ(keys[static_cast<std::size_t>(slot)].first, '\0');
    EXPECT_EQ(keys[static_cast<std::size_t>(slot)].second, '\0');
    EXPECT_EQ(index.recordCount, static_cast<std::int32_t>(c.numbersBySlot.size()));
    // Deletion turns the pair into a deleted one instead of removing it, so there is still one
    // pair for each slot.
    EXPECT_EQ(index.pairs.size(), c.numbersBySlot.size());
    EXPECT_EQ(index.deletedCount, static_cast<std::int32_t>(expectedDeleted.size()));
    EXPECT_EQ(index.onSystemCount, index.recordCount - index.deletedCount);
    EXPECT_FALSE(DeleteEntry(index, keys, c.deleted, slot)) << "no longer in the index";
  }
}

// The stock file's index has no keys; the same operations, checked against a
// plain model over a long random run.
TEST(RecordIndex, RandomInsertionsAndDeletionsAgreeWithAModel) {
  // The fixed seed and the standard's exact definition of this generator make each run repeat the
  // same numbers.
  std::mt19937 random(20240531);
  RecordIndex index = IndexOf({3, -1, 1});
  // The model starts from the same file as the index: slot 0 holds 3, slot 1 is deleted and slot 2
  // holds 1. The slot total can grow but never shrinks.
  std::map<std::int32_t, std::int32_t> live{{1, 2}, {3, 0}};  // number -> slot
  std::deque<std::int32_t> freeSlots{1};                      // re-use order
  std::int32_t slots = 3;

  for (int step = 0; step < 3000; ++step) {
    // Slightly more insertions than deletions let the index grow, and an empty model forces an
    // insertion because there is nothing to delete.
    const bool insert = live.empty() || random() % 100 < 55;
    if (insert) {
      std::int32_t number = static_cast<std::int32_t>(random() % 400) + 1;
      if (random() % 4 == 0) number = LowestFreeNumber(index);
      const std::optional<std::int32_t> slot = InsertEntry(index, number);
      // The random number may be in use already. The insertion must then be refused, and the step
      // ends early without changing the model; the next step that completes compares the two
      // again.
      if (live.count(number)) {
        ASSERT_FALSE(slot.has_value());
        continue;
      }
      // With no deleted slot waiting, the new record goes behind the last one, and that slot's
      // number equals the count before it grows.
      std::int32_t expected = slots;
      if (freeSlots.empty()) {
        ++slots;
      } else {
        expected = freeSlots.front();
        freeSlots.pop_front();
      }
      // An empty optional is unequal to any slot, so this also catches an insertion refused by
      // mistake.
      ASSERT_EQ(slot, expected) << "step " << step;
      live[number] = expected;
    } else {
      auto victim = live.begin();
      std::advance(victim, static_cast<long>(random() % live.size()));
      ASSERT_TRUE(DeleteEntry(index, victim->first, victim->second));
      // The slot has to be queued before the erase, which invalidates the iterator.
      freeSlots.push_back(victim->second);
      live.erase(victim);
    }

    ASSERT_EQ(index.recordCount, slots);
    ASSERT_EQ(index.onSystemCount, static_cast<std::int32_t>(live.size()));
    ASSERT_EQ(index.deletedCount, static_cast<std::int32_t>(freeSlots.size()));
    ASSERT_EQ(index.pairs.size(), static_cast<std::size_t>(slots));
    ASSERT_EQ(DeletedSlotsInReuseOrder(index), std::vector<std::int32_t>(freeSlots.begin(), freeSlots.end()));
    std::int32_t lowestFree = 1;
    while (live.count(lowestFree)) ++lowestFree;
    ASSERT_EQ(LowestFreeNumber(index), lowestFree) << "step " << step;
    // This looks up each live number, so it runs at every fiftieth step and not at each one. A
    // refused insertion at such a step skips it.
    if (step % 50 == 0) {
      ExpectSorted(index);
      for (const auto& [number, slot] : live) ASSERT_EQ(SlotOf(index, number), slot);
    }
  }
}

}  // namespace
}  // namespace ct

namespace ct {
namespace {

// Equal numbers must keep their slot order, since that order decides which deleted slot is re-used
// first. In the first file the slots end up as 3, 1, 4, 2, 5, 0.
TEST(SortIndex, GivesTheStableOrderByNumberWhateverTheMix) {
  const std::vector<std::vector<std::int32_t>> files = {
      {5, -1, 3, -5, -1, 3},  // stock may keep numbers below -1
      {1, 2, 3, 4},           // already in order
      {-1, -1, 2, 1},
      {4, 3, 2, 1, -1},
      {},
  };
  for (const auto& numbers : files) {
    RecordIndex index;
    for (std::size_t slot = 0; slot < numbers.size(); ++slot)
      AddLoadedRecord(index, numbers[slot], static_cast<std::int32_t>(slot));
    // The copy has to be taken while the pairs are still in slot order, because SortIndex sorts in
    // place.
    IndexPairs expected = index.pairs;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const IndexPair& a, const IndexPair& b) { return a.number < b.number; });
    SortIndex(index);
    ASSERT_EQ(index.pairs.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
      EXPECT_EQ(index.pairs[k].number, expected[k].number);
      EXPECT_EQ(index.pairs[k].slot, expected[k].slot);
    }
  }
}

}  // namespace
}  // namespace ct
