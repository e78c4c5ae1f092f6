#pragma once
// The facts kept per slot of a record file, by record kind: films and members
// have them, stock lines none.

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

#include "records/FilmFacts.h"
#include "records/MemberFacts.h"
#include "records/StockRecord.h"

namespace ct {

struct NoFacts {};

template <class Record>
struct FactsKind {
  using File = NoFacts;
};
template <>
struct FactsKind<FilmRecord> {
  using File = FilmFacts;
  using Slot = FilmSlotFacts;
  static constexpr Slot kNone = kNoFilmFacts;
  static Slot Of(const FilmRecord& film) { return FilmFactsOf(film); }
};
template <>
struct FactsKind<MemberRecord> {
  using File = MemberFacts;
  using Slot = MemberSlotFacts;
  static constexpr Slot kNone = kNoMemberFacts;
  static Slot Of(const MemberRecord& member) { return MemberFactsOf(member); }
};

template <class Record>
inline constexpr bool kHasFacts = !std::is_same_v<typename FactsKind<Record>::File, NoFacts>;

template <class Record>
using FileFacts = typename FactsKind<Record>::File;

// Makes sure the table reaches slot, the new slots holding nothing counted.
// False when the memory cannot be had; the table is unchanged then.
template <class Facts>
bool MakeRoomForSlot(Facts& facts, std::int32_t slot, typename decltype(Facts::bySlot)::value_type none) {
  const auto needed = static_cast<std::size_t>(slot) + 1;
  if (facts.bySlot.size() >= needed) return true;
  try {
    facts.bySlot.resize(needed, none);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace ct
