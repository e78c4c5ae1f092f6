/*
 * Turns clock readings into stamp and date texts and counts days back across months and years. A
 * date becomes a day number, the days are subtracted, and the result is turned back into a date,
 * so month lengths and leap years need no loop. OpeningMoment adds a random minute within opening
 * hours to this.
 */
#include "demo/DemoDates.h"

#include <algorithm>
#include <charconv>

namespace ct::demo {
namespace {

constexpr int kOpens = 9 * 60 + 30;
constexpr int kCloses = 21 * 60;
int MinuteOfDay(const ClockReading& reading) { return reading.hour * 60 + reading.minute; }

// Keeps the last two digits, so values from 0 to 99 come out whole: 7 gives 07.
void PutTwoDigits(std::string& text, int value) {
  text += static_cast<char>('0' + value / 10 % 10);
  text += static_cast<char>('0' + value % 10);
}

void PutDate(std::string& text, const ClockReading& r) {
  PutTwoDigits(text, r.day);
  text += '/';
  PutTwoDigits(text, r.month);
  text += '/';
  char year[12];
  const auto end = std::to_chars(year, year + sizeof year, r.year).ptr;
  text.append(year, end);
}

// Days since 1 January 1970 of a Gregorian date, and back (H. Hinnant's
// civil-date formulas).
int DayNumber(int day, int month, int year) {
  // January and February count as the end of the year before, which puts a leap day last in its
  // year. 7 March 1998 gives 10292; ten days less is 10282, which the function below turns into 25
  // February 1998.
  year -= month <= 2;
  // Division rounds toward zero, so a negative year is shifted first to land in the era below.
  const int era = (year >= 0 ? year : year - 399) / 400;
  const int yearOfEra = year - era * 400;
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

ClockReading ReadingOfDayNumber(int number, int hour, int minute) {
  number += 719468;
  const int era = (number >= 0 ? number : number - 146096) / 146097;
  const int dayOfEra = number - era * 146097;
  const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int shiftedMonth = (5 * dayOfYear + 2) / 153;
  const int day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
  const int month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
  const int year = yearOfEra + era * 400 + (month <= 2);
  return MakeReading(day, month, year, hour, minute);
}

}  // namespace

std::string StampText(const ClockReading& r) {
  std::string text;
  text.reserve(15);
  PutTwoDigits(text, r.hour);
  text += ':';
  PutTwoDigits(text, r.minute);
  PutDate(text, r);
  return text;
}

std::string DateText(const ClockReading& r) {
  std::string text;
  text.reserve(10);
  PutDate(text, r);
  return text;
}

ClockReading DaysBefore(const ClockReading& today, int days, int hour, int minute) {
  return ReadingOfDayNumber(DayNumber(today.day, today.month, today.year) - days, hour, minute);
}

std::string DateTextBefore(const ClockReading& today, int days) { return DateText(DaysBefore(today, days, 0, 0)); }

// At 09:30 exactly this is still false. OpeningMoment would otherwise ask for a minute between 570
// and 569; at 09:31 the bounds are 570 and 570.
bool OpenedToday(const ClockReading& today) { return MinuteOfDay(today) > kOpens; }

ClockReading OpeningMoment(const ClockReading& today, int daysAgo, DemoRandom& random) {
  if (daysAgo == 0 && !OpenedToday(today)) daysAgo = 1;
  // Past days use the full opening hours. For today the upper bound is the minute before now or
  // before closing, whichever is earlier: at 22:00 it is 1259, or 20:59.
  const int minute = daysAgo > 0 ? random.Between(kOpens, kCloses - 1)
                                 : random.Between(kOpens, std::min(MinuteOfDay(today), kCloses) - 1);
  return DaysBefore(today, daysAgo, minute / 60, minute % 60);
}

}  // namespace ct::demo
