/*
 * Reduces a member with an open transaction to the earliest and latest due day numbers of the
 * films held. OverdueWindow turns the clock into limits once, then tests each span against them
 * without the record. The slot functions keep bits, spans and open count in step.
 */
#include "records/MemberFacts.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "core/Calendar.h"
#include "core/Stamps.h"
#include "records/DueTally.h"
#include "records/RecordBytes.h"

namespace ct {
namespace {

std::uint16_t DayNumberAt(int day, int month, int year) {
  // Clamping stops a year from wrapping into range when narrowed: 67536 would become 2000, but as
  // 32767 it gives 0.
  return DayNumberOf({static_cast<std::int8_t>(day), static_cast<std::int8_t>(month),
                      static_cast<std::int16_t>(std::clamp(year, -32768, 32767))});
}

}  // namespace

MemberSlotFacts MemberFactsOf(const MemberRecord& member) {
  if (member.number < 1 || member.transactionOpen == 0) return kNoMemberFacts;
  return OpenMemberFactsOfBytes(reinterpret_cast<const unsigned char*>(&member));
}

MemberSlotFacts OpenMemberFactsOfBytes(const unsigned char* record) {
  MemberSlotFacts facts{kNoDue, 0};
  for (std::size_t place = 0; place < std::extent_v<decltype(MemberRecord::onHireFilms)>; ++place) {
    if (FieldAt<std::int32_t>(record, offsetof(MemberRecord, onHireFilms) + place * sizeof(std::int32_t)) == 0)
      continue;
    const auto* due = reinterpret_cast<const char*>(record + offsetof(MemberRecord, onHireDue) + place * kStampTextSize);
    const std::uint16_t day = DayNumberOf(DueDateOfStamp(due));
    // kNoDue lies above every day number, so the first film replaces it. An unreadable date pulls
    // the earliest to 1 and leaves the latest alone.
    facts.earliestDue = std::min<std::uint16_t>(facts.earliestDue, day == 0 ? 1 : day);
    facts.latestDue = std::max(facts.latestDue, day);
  }
  return facts;
}

OverdueWindow::OverdueWindow(const ClockReading& now, std::string_view returnDeadline) {
  const std::uint16_t today = DayNumberAt(now.day, now.month, now.year);
  const bool pastDeadline = now.hour * 60 + now.minute >= DeadlineMinutes(returnDeadline);
  const std::uint16_t yearOn = DayNumberAt(now.day, now.month, now.year + 1);
  // Past the deadline in 2075, the date a year on has no number, so the window falls back to
  // reading every member with a film.
  if (today == 0 || (pastDeadline && yearOn == 0)) {
    latest_ = 0;  // every member with a film is read
    yearOn_ = 0;
  } else {
    // On 15/3/2024, day 46205, latest_ is 46204 before the deadline; from that minute on it is
    // 46205, and yearOn_ is 46577.
    latest_ = pastDeadline ? today : today - 1;
    yearOn_ = pastDeadline ? yearOn : 0;
  }
}

bool OverdueWindow::MayHoldLateItem(const MemberSlotFacts& facts) const {
  if (!IsOpen(facts) || facts.earliestDue == kNoDue) return false;
  if (latest_ == 0) return true;
  return facts.earliestDue <= latest_ || (yearOn_ != 0 && facts.latestDue >= yearOn_);
}

MemberSlotFacts FactsAt(const MemberFacts& facts, std::int32_t slot) {
  const MemberSlotFacts* open = IsOpenAt(facts, slot) ? facts.spans.Find(slot) : nullptr;
  return open ? *open : kNoMemberFacts;
}

bool MakeRoomForSlot(MemberFacts& facts, std::int32_t slot) {
  return facts.open.Grow(static_cast<std::size_t>(slot) + 1);
}

void HoldFacts(MemberFacts& facts, const MemberSlotFacts& now) {
  if (IsOpen(now)) facts.spans.MakeRoom();
}

MemberSlotFacts ReplaceSlotFacts(MemberFacts& facts, std::int32_t slot, const MemberSlotFacts& now) {
  const MemberSlotFacts before = FactsAt(facts, slot);
  if (IsOpen(now))
    facts.spans.Put(slot, now);
  else
    facts.spans.Erase(slot);
  facts.open.Set(slot, IsOpen(now));
  // Goes up by one on opening, down by one on closing, and stays put when an open member's span
  // changes.
  facts.openCount += static_cast<int>(IsOpen(now)) - static_cast<int>(IsOpen(before));
  return before;
}

}  // namespace ct
