#pragma once
// What the lists need of each record kind: the selection its lists take, its
// file in the shop, and how the lists on screen read that file.

#include "lists/FilmSelection.h"
#include "lists/MemberSelection.h"
#include "records/RecordFile.h"
#include "records/RecordIo.h"

namespace ct {

struct Shop;

template <class Record>
struct ListRecord;

template <>
struct ListRecord<MemberRecord> {
  using Selection = MemberSelection;
  static RecordFile<MemberRecord>& File(Shop& shop);
  static constexpr RecordReader::Access kWalkAccess = RecordReader::Access::Positioned;
};

// A selective film list may pass over most of the file to fill a page, so the
// lists on screen map it.
template <>
struct ListRecord<FilmRecord> {
  using Selection = FilmSelection;
  static RecordFile<FilmRecord>& File(Shop& shop);
  static constexpr RecordReader::Access kWalkAccess = RecordReader::Access::MappedScan;
};

template <class Record>
using SelectionOf = typename ListRecord<Record>::Selection;

}  // namespace ct
