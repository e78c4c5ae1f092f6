/*
 * Decides which films a list takes, in two stages. MayTake judges a slot by the facts held for it,
 * so that a record need not be read, and Selects gives the final word on the record itself. For
 * the kinds decided by facts the two must agree, since a film refused by MayTake never reaches
 * Selects.
 */
#include "lists/FilmSelection.h"

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "core/Stamps.h"
#include "shop/DueDates.h"
#include "shop/Shop.h"

namespace ct {

bool FilmSelection::Selects(Shop& shop, const FilmRecord& film) const {
  switch (kind) {
    case Kind::Every: return true;
    case Kind::Category: return TextOf(film.category) == answer.text;
    case Kind::Format: return TextOf(film.format) == answer.text;
    case Kind::Actor: return TextOf(film.actor) == answer.text;
    case Kind::Director: return TextOf(film.director) == answer.text;
    case Kind::Active: return film.onHireTo != 0;
    // The overdue days are worked out only for a film that is out, so the return date of a film on
    // the shelf has no effect.
    case Kind::Overdue: return film.onHireTo != 0 && OverdueDays(shop, TextOf(film.returnDate)) > 0;
    case Kind::HiredOn: return HireDate(film) == answer.text;
    // The limit is inclusive: with yearLimit 1995, a film last hired in 1995 is taken and one
    // hired in 1996 is not.
    case Kind::NotHiredSince: return HireYear(film) <= answer.yearLimit;
  }
  return false;
}

bool FilmSelection::DecidedByFacts() const {
  return kind == Kind::Category || kind == Kind::Active || kind == Kind::Overdue;
}

// Overdue shares the on-hire marks because an overdue film must be out; Category has no such set
// and relies on MayTake alone.
const SlotBits* FilmSelection::MarkedSlots(const FilmFacts& facts) const {
  return kind == Kind::Active || kind == Kind::Overdue ? &facts.onHire : nullptr;
}

bool FilmSelection::MayTake(const Shop& shop, const ClockReading& now, const FilmFacts& facts,
                            std::int32_t slot) const {
  switch (kind) {
    case Kind::Category: return HasCategoryAt(facts, slot, answer.text);
    case Kind::Active: return IsOnHireAt(facts, slot);
    case Kind::Overdue:
      return IsOnHireAt(facts, slot) &&
             OverdueDaysAt(now, TextOf(shop.config.returnDeadline), DueAt(facts, slot)) > 0;
    default: return true;
  }
}

std::string_view HireDate(const FilmRecord& film) { return StampDate(film.lastHireDate); }

// The date starts at character 5 of the stamp and its year six characters later: "14:0503/05/1999"
// gives 1999. The length test also keeps substr from throwing on a short stamp.
int HireYear(const FilmRecord& film) {
  const std::string_view stamp = TextOf(film.lastHireDate);
  return stamp.size() > 11 ? ParseDecimal(stamp.substr(11)) : 0;
}

}  // namespace ct
