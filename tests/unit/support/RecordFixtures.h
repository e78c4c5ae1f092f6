/*
 * Builds member, film and stock records with a few fields set, writes a vector of them out as raw
 * bytes, and fills a RecordFile's index, keys and facts from such a vector. A record's position in
 * the vector is its slot in both. WriteAndLoad passes one vector to both steps so that file and
 * index agree; LoadIndex itself never reads the file.
 */
#pragma once
// Test support: record files built from field values, and their index loaded
// the way the start-up check loads it.

#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/FixedText.h"
#include "records/FilmRecord.h"
#include "records/MemberRecord.h"
#include "records/RecordFacts.h"
#include "records/RecordFile.h"
#include "records/RecordIndex.h"
#include "records/RecordKinds.h"
#include "records/SortKeys.h"
#include "records/StockRecord.h"
#include "support/TestShop.h"

namespace ct::test {

inline MemberRecord MakeMember(std::int32_t number, std::string_view surname) {
  // The empty braces give the fields not set below a definite value, which matters because
  // WriteRecordFile copies out the whole object.
  MemberRecord member{};
  member.number = number;
  SetText(member.surname, surname);
  member.category = 1;
  return member;
}

inline FilmRecord MakeFilm(std::int32_t number, std::string_view title) {
  FilmRecord film{};
  film.number = number;
  SetText(film.title, title);
  film.chargeBand = 1;
  return film;
}

inline StockRecord MakeStockLine(std::int32_t number, std::string_view description) {
  StockRecord line{};
  line.number = number;
  SetText(line.description, description);
  return line;
}

template <class Record>
void WriteRecordFile(const std::filesystem::path& file, const std::vector<Record>& records) {
  std::string bytes;
  // Records lie end to end with no header, so slot 2 starts at byte 2 * sizeof record; an empty
  // vector gives no bytes.
  for (const Record& record : records) bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
  WriteFileBytes(file, bytes);
}

// Pairs in slot order, keys from the name, then the stable sort; the facts of
// every slot, and what they count.
template <class Record>
void LoadIndex(RecordFile<Record>& file, const std::vector<Record>& records) {
  ResetIndex(file.index, static_cast<std::int32_t>(records.size()));
  file.keys.clear();
  // What an earlier load left is dropped, so one RecordFile can be loaded again from another
  // vector.
  file.facts = {};
  for (std::size_t slot = 0; slot < records.size(); ++slot) {
    const auto s = static_cast<std::int32_t>(slot);
    // The branch not taken is never instantiated, so a kind without keys needs no Name.
    if constexpr (RecordKind<Record>::kHasKeys)
      AddLoadedRecord(file.index, file.keys, records[slot].number, s, SortKeyOf(RecordKind<Record>::Name(records[slot])));
    else
      AddLoadedRecord(file.index, records[slot].number, s);
    if constexpr (kHasFacts<Record>) {
      MakeRoomForSlot(file.facts, s);
      ReplaceSlotFacts(file.facts, s, FactsKind<Record>::Of(records[slot]));
    }
  }
  SortIndex(file.index);
}

template <class Record>
void WriteAndLoad(const std::filesystem::path& path, RecordFile<Record>& file, const std::vector<Record>& records) {
  WriteRecordFile(path, records);
  LoadIndex(file, records);
}

}  // namespace ct::test
