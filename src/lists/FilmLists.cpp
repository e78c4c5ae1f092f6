/*
 * Routes each list kind to the code that shows it: the index walk, the stock list or a window over
 * f2.dat. The alphabetical list and the top films read that same file, so what either shows
 * depends on who wrote it last. The alphabetical list therefore rebuilds it first, while the top
 * films list expects its ranking to be there already.
 */
#include "lists/FilmLists.h"

#include <string>

#include "core/FixedText.h"
#include "data/ListWindow.h"
#include "lists/AlphaFileList.h"
#include "lists/AlphabeticalFile.h"
#include "lists/FilmIndexLists.h"
#include "lists/StockList.h"
#include "shop/CommandNumbers.h"

namespace ct {
namespace {

constexpr std::string_view kFilmAlphaNotPresent = "Data file: f2.dat, not present.";

void ShowAlphabeticalFilmList(Shop& shop, Ui& ui) {
  // A cancelled or failed build opens no window.
  if (!BuildAlphabeticalFile(shop, ui, AlphabeticalKind::Films)) return;
  AlphaFileList list(kFilmAlphaFile, kFilmAlphaNotPresent);
  ShowPagedList(shop, ui, "Alphabetical film list", list, {"Number", "Title", "Supplier", "Charge band"});
}

}  // namespace

void ShowFilmList(Shop& shop, Ui& ui, int kind) {
  switch (kind) {
    case command::kFilmsFromNumber:
    case command::kFilmsByCategory:
    case command::kFilmsByFormat:
    case command::kFilmsByActor:
    case command::kFilmsByDirector:
    case command::kFilmsOverdue:
    case command::kFilmsRentedToday:
    case command::kFilmsActive:
    case command::kFilmsRentedOnDay:
      return ShowFilmIndexList(shop, ui, kind);
    case command::kFilmsAlphabetically:
      return ShowAlphabeticalFilmList(shop, ui);
    case command::kStockList:
      return ShowStockList(shop, ui);
    default:
      return;
  }
}

void ShowTopFilmsList(Shop& shop, Ui& ui, std::string_view category) {
  // At most three characters reach the title: "DRAMA" is shown as "DRA". An empty category is
  // valid and selects the other title.
  const std::string code(category.substr(0, 3));
  const std::string title =
      code.empty() ? std::string("Top films: All categories") : Format("Top films for category %s", code.c_str());
  AlphaFileList list(kFilmAlphaFile, kFilmAlphaNotPresent);
  ShowPagedList(shop, ui, title, list, {"Number", "Title", "Rentals", "Last hired"});
}

}  // namespace ct
