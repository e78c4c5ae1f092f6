/*
 * Finds copies of films that can still go out in the current rental. ChooseFilmByTitle steps
 * through title matches with the clerk, while AvailableCopyOf scans the film keys in memory and
 * reads the file only where a key matches. Both pass over films on hire on disk and, through
 * EnteredInThisRental, those already in the basket. Neither changes the rental.
 */
#include "rental/FilmChoice.h"

#include <algorithm>
#include <string>

#include "core/FixedText.h"
#include "data/NameSearch.h"
#include "records/RecordIndex.h"
#include "records/RecordIo.h"
#include "records/RecordKinds.h"
#include "rental/RentalTransaction.h"
#include "platform/Ui.h"
#include "shop/Shop.h"

namespace ct {

// The mark is needed as well as the number, because onHireFilms also holds films from earlier
// rentals.
bool EnteredInThisRental(const RentalTransaction& rental, std::int32_t number) {
  for (int place = 0; place < kHirePlaces; ++place)
    if (rental.itemMarks[place] == kEnteredMark && rental.member.onHireFilms[place] == number) return true;
  return false;
}

std::optional<std::int32_t> ChooseFilmByTitle(Shop& shop, Ui& ui, const RentalTransaction& rental,
                                              std::string_view typed) {
  NameSearch<FilmRecord> search(shop, shop.films, typed);
  // The search ends with "No match found" itself when the file runs out.
  while (search.Next(ui)) {
    const FilmRecord& film = shop.films.current;
    // A copy in this rental's basket is still free on disk.
    if (film.onHireTo != 0 || EnteredInThisRental(rental, film.number)) continue;
    const Reply reply = ui.Message(Format("%d, %s", film.number, std::string(TextOf(film.title)).c_str()),
                                   "Search: Yes to accept, No to continue", MessageButtons::YesNoCancel);
    // No falls through to the next match; Cancel ends the search with nothing chosen.
    if (reply == Reply::Yes) return film.number;
    if (reply == Reply::Cancel) return std::nullopt;
  }
  return std::nullopt;
}

std::optional<FilmRecord> AvailableCopyOf(Shop& shop, Ui& ui, const RentalTransaction& rental, const FilmRecord& film,
                                          bool& failed) {
  using Kind = RecordKind<FilmRecord>;
  // Cleared first, so that an empty result with failed still false means the scan found no copy.
  failed = false;
  RecordReader reader(shop.File(Kind::kFileName));
  if (!reader.IsOpen()) {
    ui.Message(Kind::kNotPresent, "Fatal error");
    failed = true;
    return std::nullopt;
  }
  const SortKey wanted = SortKeyOf(film.title);
  const std::string_view title = TextOf(film.title);
  const auto& keys = shop.films.keys;
  // The smaller count wins, so keys[slot] stays in range: 500 records with 480 keys scan 480
  // slots. A negative recordCount becomes 0 before the cast, which would otherwise make it huge.
  const auto slots = static_cast<std::int32_t>(
      std::min<std::size_t>(static_cast<std::size_t>(std::max(shop.films.index.recordCount, 0)), keys.size()));
  for (std::int32_t slot = 0; slot < slots; ++slot) {
    const SortKey key = keys[static_cast<std::size_t>(slot)];
    if (key.first == '\0' || key.first != wanted.first || key.second != wanted.second) continue;
    FilmRecord copy;
    if (!ReadRecordAt(reader, slot, copy)) {
      ui.Message(Kind::kScanReadFailed, "Problem");
      failed = true;
      return std::nullopt;
    }
    // A matching key covers only part of the title, so the record itself decides. The test is
    // one-way: "ALIENS" passes as a copy of "ALIEN", but not the reverse.
    if (IsLiveNumber(copy.number) && copy.onHireTo == 0 && !EnteredInThisRental(rental, copy.number) &&
        TextOf(copy.title).starts_with(title))
      return copy;
  }
  return std::nullopt;
}

}  // namespace ct
