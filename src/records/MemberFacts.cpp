#include "records/MemberFacts.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "core/Calendar.h"
#include "core/FixedText.h"
#include "core/Stamps.h"
#include "records/RecordBytes.h"
#include "records/DueTally.h"

namespace ct {
namespace {

std::uint16_t DayNumberAt(int day, int month, int year) {
  return DayNumberOf({static_cast<std::int8_t>(day), static_cast<std::int8_t>(month),
                      static_cast<std::int16_t>(std::clamp(year, -32768, 32767))});
}

}  // namespace

MemberSlotFacts MemberFactsOf(const MemberRecord& member) {
  return MemberFactsOfBytes(reinterpret_cast<const unsigned char*>(&member));
}

MemberSlotFacts MemberFactsOfBytes(const unsigned char* record) {
  if (FieldAt<std::int32_t>(record, offsetof(MemberRecord, number)) < 1 ||
      FieldAt<std::int32_t>(record, offsetof(MemberRecord, transactionOpen)) == 0)
    return kNoMemberFacts;
  MemberSlotFacts facts{kNoDue, 0};
  for (std::size_t place = 0; place < std::extent_v<decltype(MemberRecord::onHireFilms)>; ++place) {
    if (FieldAt<std::int32_t>(record, offsetof(MemberRecord, onHireFilms) + place * sizeof(std::int32_t)) == 0)
      continue;
    const std::uint16_t day =
        DayNumberOf(DueDateOf(StampAt(record, offsetof(MemberRecord, onHireDue) + place * kStampTextSize)));
    facts.earliestDue = std::min<std::uint16_t>(facts.earliestDue, day == 0 ? 1 : day);
    facts.latestDue = std::max(facts.latestDue, day);
  }
  return facts;
}

OverdueWindow::OverdueWindow(const ClockReading& now)
    : today_(DayNumberAt(now.day, now.month, now.year)), yearOn_(DayNumberAt(now.day, now.month, now.year + 1)) {}

bool OverdueWindow::MayHoldLateItem(const MemberSlotFacts& facts) const {
  if (!IsOpen(facts) || facts.earliestDue == kNoDue) return false;
  if (today_ == 0 || yearOn_ == 0) return true;
  return facts.earliestDue <= today_ || facts.latestDue >= yearOn_;
}

MemberSlotFacts ReplaceSlotFacts(MemberFacts& facts, std::int32_t slot, const MemberSlotFacts& now) {
  MemberSlotFacts& kept = facts.bySlot[static_cast<std::size_t>(slot)];
  const MemberSlotFacts before = kept;
  facts.open += static_cast<int>(IsOpen(now)) - static_cast<int>(IsOpen(before));
  kept = now;
  return before;
}

}  // namespace ct
