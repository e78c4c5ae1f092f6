#include "films/FilmDeletion.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/FixedText.h"
#include "data/ChangeUnit.h"
#include "data/ConfigFile.h"
#include "data/OperationsLog.h"
#include "data/RecordDeletion.h"
#include "films/FilmLookup.h"
#include "platform/Ui.h"
#include "shop/CarefulEntry.h"
#include "shop/Shop.h"
#include "core/Stamps.h"
#include "shop/RecordCountLine.h"
#include "shop/ClockTexts.h"

namespace ct {

namespace {

struct DeletedFilm {
  std::int32_t number = 0;
  std::string title;
};

// The date part of a stamp text; a stamp too short to hold one (a film never
// hired) gives none.
std::string StampDate(std::string_view stamp) {
  return stamp.size() > 5 ? std::string(stamp.substr(5)) : std::string();
}

std::optional<DeletedFilm> DeleteAskedFilm(Shop& shop, Ui& ui) {
  if (LookUpFilm(shop, ui) == 0) return std::nullopt;
  const FilmRecord& film = shop.films.current;
  DeletedFilm deleted{film.number, std::string(TextOf(film.title))};
  if (film.onHireTo != 0) {
    ui.Message("Unable to delete", "Film is on loan");
    return std::nullopt;
  }
  const std::string caption = Format("%d Title: %s Last: %s", deleted.number, deleted.title.c_str(),
                                     StampDate(TextOf(film.lastHireDate)).c_str());
  if (ui.Message("Are you sure?", caption, MessageButtons::OkCancel) != Reply::Ok) return std::nullopt;
  // The deletion and its log entry stand together.
  ChangeUnit unit(shop, ui);
  if (!DeleteCurrentRecord(shop, ui, shop.films)) return std::nullopt;

  const std::string stamp = TimeStamp(shop);
  const std::string entry = Format("\r\nFilm %d, %s deleted.  Date: %c%c:%c%c %s\r\n", deleted.number,
                                   deleted.title.c_str(), stamp[0], stamp[1], stamp[3], stamp[4],
                                   StampDate(stamp).c_str());
  const bool logged = AppendLogEntry(shop, ui, entry, LogFailureMessage::FatalError);
  if (!unit.Commit() || !logged) return std::nullopt;

  const RecordIndex& index = shop.films.index;
  shop.pane.AppendLine(Format("Film deleted: %d %s", deleted.number, deleted.title.c_str()));
  shop.pane.AppendLine("  ");
  shop.pane.AppendLine(RecordCountLine("Film", index.recordCount, index.deletedCount));
  shop.pane.AppendLine("  ");
  return deleted;
}

// Asked until the amount is not negative; by the original rules text that is
// not a number sells for 0.
std::optional<float> AskSalePrice(Shop& shop, Ui& ui) {
  for (;;) {
    const std::optional<float> answer = AskAmount(ui, EntryRulesOf(shop), "Enter the sale price:");
    if (!answer) return std::nullopt;
    const float price = *answer;
    if (price >= 0) return price + 0.0f;  // "-0" is sold for 0.00, not -0.00
    ui.Message("Invalid amount", "Problem");
  }
}

}  // namespace

void DeleteFilm(Shop& shop, Ui& ui) { DeleteAskedFilm(shop, ui); }

void SellFilm(Shop& shop, Ui& ui) {
  const std::optional<DeletedFilm> film = DeleteAskedFilm(shop, ui);
  if (!film) return;
  // Cancelled here, the film stays deleted and nothing is sold.
  const std::optional<float> price = AskSalePrice(shop, ui);
  if (!price) return;
  // The sale's log entry and its takings are saved together.
  ChangeUnit unit(shop, ui);
  shop.config.takingsToday += *price;
  const std::string entry = Format("\r\nFilm %d, %s sold for %.2f.\r\n", film->number, film->title.c_str(), *price);
  const bool logged = AppendLogEntry(shop, ui, entry, LogFailureMessage::FatalError);
  SaveConfigBlock(shop, ui);
  if (!unit.Commit() || !logged) return;
  shop.pane.AppendLine(Format("Sold for %.2f", *price));
  shop.pane.AppendLine("  ");
}

}  // namespace ct
