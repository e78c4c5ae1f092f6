// The items the current member has on hire, under the transaction headings:
// one fixed page with OK only.

#include "lists/CurrentItemsList.h"

#include <type_traits>
#include <string>
#include <vector>

#include "core/FixedText.h"
#include "data/FilmReads.h"
#include "data/ListWindow.h"
#include "core/Stamps.h"
#include "shop/Shop.h"

namespace ct {

void ShowCurrentItems(Shop& shop, Ui& ui) {
  const MemberRecord& member = shop.members.current;
  std::vector<std::int32_t> slots;
  for (std::size_t place = 0; place < std::extent_v<decltype(MemberRecord::onHireFilms)>; ++place) {
    const std::int32_t film = member.onHireFilms[place];
    if (film == 0) continue;
    const std::optional<std::int32_t> slot = FilmSlot(shop, film);
    if (!slot) return;  // a film on hire that the index does not hold ends the view, unexplained
    slots.push_back(*slot);
  }
  if (slots.empty()) {
    ui.Message("Member has no items on hire.", "Problem");
    return;
  }
  const std::optional<std::vector<FilmRecord>> films = ReadFilms(shop, ui, slots);
  if (!films) return;

  ListPage page;
  page.title = "Current items";
  ListRows rows(page);
  rows.Add({}, Format("Transaction number: %d", shop.config.transactionNumber), Format("Member: %d", member.number),
           Format("Charge: %.2f", member.transactionTotal));
  rows.Add("Film", "Title", "Hired", "Return");
  for (const FilmRecord& film : *films) {
    const std::string hired = StampClock(film.lastHireDate) + ' ' + std::string(StampDate(film.lastHireDate));
    rows.Add(Format("%d", film.number), TextOf(film.title), hired, StampDate(film.returnDate));
  }
  page.full = false;  // a fixed view: OK only
  ui.ShowListPage(page);
}

}  // namespace ct
