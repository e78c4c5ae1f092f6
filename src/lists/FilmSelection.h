#pragma once
// Which films a film list takes, shared by the lists on screen and in print:
// every film, those whose category, format, actor or director is the text
// asked for, those out, those out and overdue, those last hired on a day, or
// those not hired since a year.

#include <string>
#include <string_view>

#include "core/Clock.h"
#include "lists/ListQuestion.h"
#include "records/FilmFacts.h"
#include "records/FilmRecord.h"

namespace ct {

struct Shop;

struct FilmSelection {
  enum class Kind { Every, Category, Format, Actor, Director, Active, Overdue, HiredOn, NotHiredSince };
  Kind kind = Kind::Every;
  // The category, format, actor or director compared whole (in capitals, as
  // the records hold them), or the date "DD/MM/YYYY" of HiredOn; the year of
  // NotHiredSince.
  ListAnswer answer;

  // Overdue reads the clock for the overdue days, hence the shop.
  bool Selects(Shop& shop, const FilmRecord& film) const;

  // The category, active and overdue lists are decided by the facts kept per
  // slot, and read only the films they take; the others read every film.
  bool DecidedByFacts() const;
  // The slots outside which the kind takes nothing, if it has them.
  const SlotBits* MarkedSlots(const FilmFacts& facts) const;
  // Overdue counts the days at a reading of the clock.
  bool ReadsClock() const { return kind == Kind::Overdue; }
  // False for a film that Selects refuses at the reading `now`; for the other
  // kinds always true.
  bool MayTake(const Shop& shop, const ClockReading& now, const FilmFacts& facts, std::int32_t slot) const;
};

// The date part of the last hire stamp (its characters from 5 on).
std::string_view HireDate(const FilmRecord& film);

// The year written from character 11 of the last hire stamp. A film never
// hired, or whose stamp is too short to hold a year, reads as year 0, so it is
// on every not-hired-since list.
int HireYear(const FilmRecord& film);

}  // namespace ct
