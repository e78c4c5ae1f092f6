#pragma once
// Everything the program holds about one record file for the whole run: its
// index and counters, its sort keys, the facts kept per slot, and the one
// current record.

#include <cstdint>

#include "records/RecordFacts.h"
#include "records/RecordIndex.h"
#include "records/SortKeys.h"

namespace ct {

struct Shop;
class Ui;
template <class Record>
class NameSearch;

// The dialogs a lookup shows, provided by the members and films commands: the
// full view of the current record, and the find dialog that steps through the
// matches of a name search (its "Next" calls NameSearch::Next).
template <class Record>
class LookupDialogs {
 public:
  virtual ~LookupDialogs() = default;
  virtual void ShowRecord(Shop& shop, Ui& ui) = 0;
  // The search has made its first match current. Returns the number chosen, 0 for none.
  virtual std::int32_t ChooseMatch(Shop& shop, Ui& ui, NameSearch<Record>& search) = 0;
};

template <class Record>
struct RecordFile {
  RecordIndex index;
  SortKeys keys;  // stays empty for the stock file, which has none
  FileFacts<Record> facts;  // what the lists and the status read from memory
  Record current{};
  std::int32_t currentSlot = -1;  // where current was read from or stored
  // None: nothing is shown, and a name search takes its first match.
  LookupDialogs<Record>* dialogs = nullptr;
};

}  // namespace ct
