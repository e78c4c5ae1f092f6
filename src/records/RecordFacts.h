#pragma once
// The facts kept per slot of a record file, by record kind: films and members
// have them, stock lines none.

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
  static FilmSlotFacts Of(const FilmRecord& film) { return FilmFactsOf(film); }
};
template <>
struct FactsKind<MemberRecord> {
  using File = MemberFacts;
  static MemberSlotFacts Of(const MemberRecord& member) { return MemberFactsOf(member); }
};

template <class Record>
inline constexpr bool kHasFacts = !std::is_same_v<typename FactsKind<Record>::File, NoFacts>;

template <class Record>
using FileFacts = typename FactsKind<Record>::File;

}  // namespace ct
