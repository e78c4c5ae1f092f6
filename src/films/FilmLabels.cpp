/*
 * Asks which films to label, prints a barcode label for them and records how much of the sheet was
 * used. The dialog is repeated until ReadChoice accepts the answers or the operator leaves.
 * ChosenFilms then turns the choice into slots through the film index and reads the records, and
 * their numbers become bar patterns. The first free label is moved on only after printing has
 * succeeded, so that order of calls matters.
 */
#include "films/FilmLabels.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "barcode/Code128.h"
#include "core/Conversions.h"
#include "core/FixedText.h"
#include "data/FilmReads.h"
#include "platform/DialogModel.h"
#include "platform/Ui.h"
#include "records/RecordIndex.h"
#include "shop/ClockTexts.h"
#include "shop/LabelSheetSettings.h"
#include "shop/Shop.h"

namespace ct {
namespace {

using namespace film_labels;

// With addedToday set, from and to are still filled from the dialog but are neither checked nor
// used.
struct LabelChoice {
  bool addedToday = false;
  std::int32_t from = 0, to = 0;
  int firstLabel = 1;
};

DialogModel LabelDialog(Shop& shop) {
  // Every film at first: from 1 to the highest number in the shop.
  const IndexPairs& films = shop.films.index.pairs;
  // Relies on the index being in ascending number order, so the last pair has the highest number.
  // An empty index, or a last number below 1, gives 1: the range offered is then 1 to 1.
  const std::int32_t highest = films.empty() ? 1 : std::max(films.back().number, 1);
  DialogModel dialog;
  dialog.resourceId = kResource;
  dialog.caption = "PRINT LABELS";
  dialog.AddRadio(kNumbered, "Films numbered", 1, true);
  dialog.AddField(kFrom, "From", "1", kNumberChars, false).Digits();
  dialog.AddField(kTo, "To", Format("%d", highest), kNumberChars, false).Digits();
  dialog.AddRadio(kAddedToday, "Films added today", 1, false);
  dialog.AddField(kFirstLabel, Format("First free label (1-%d)", LabelSheetOf(shop).LabelsPerSheet()),
                  Format("%d", FirstFreeLabel(shop)), 3, false)
      .Digits();
  dialog.AddButton(1, "OK", true);
  dialog.AddButton(DialogModel::kCancel, "Cancel");
  dialog.layout.Rows("Films", {kNumbered, kFrom, kTo, kAddedToday});
  dialog.layout.Rows("Sheet", {kFirstLabel});
  dialog.layout.focus = kFrom;
  return dialog;
}

// The choice, or the reason it is refused and the field at fault.
std::optional<LabelChoice> ReadChoice(const Shop& shop, const DialogModel& dialog, Ui& ui, int& fault) {
  LabelChoice choice;
  choice.addedToday = dialog.Checked(kAddedToday);
  choice.from = ParseDecimal(dialog.Text(kFrom));
  choice.to = ParseDecimal(dialog.Text(kTo));
  choice.firstLabel = ParseDecimal(dialog.Text(kFirstLabel));
  const int perSheet = LabelSheetOf(shop).LabelsPerSheet();
  // From 5 to 5 is accepted as a single number, from 5 to 3 is refused. The focus goes to the From
  // field even when the To field is the wrong one.
  if (!choice.addedToday && (choice.from < 1 || choice.to < choice.from)) {
    ui.Message("Invalid film numbers", "Problem");
    fault = kFrom;
    return std::nullopt;
  }
  if (choice.firstLabel < 1 || choice.firstLabel > perSheet) {
    ui.Message(Format("First free label: 1 to %d", perSheet), "Problem");
    fault = kFirstLabel;
    return std::nullopt;
  }
  return choice;
}

// The films chosen, in number order; nothing when film.dat cannot be read.
std::optional<std::vector<FilmRecord>> ChosenFilms(Shop& shop, Ui& ui, const LabelChoice& choice) {
  const RecordIndex& index = shop.films.index;
  std::vector<std::int32_t> slots;
  // Starting at the first live position passes over deleted films. A number in the range that no
  // film has simply adds no slot.
  for (std::size_t at = FirstLivePosition(index); at < index.pairs.size(); ++at) {
    const IndexPair& pair = index.pairs[at];
    if (choice.addedToday || (pair.number >= choice.from && pair.number <= choice.to)) slots.push_back(pair.slot);
  }
  std::optional<std::vector<FilmRecord>> films = ReadFilms(shop, ui, slots);
  // The index pairs give a number and a slot but no date, so this choice reads every live film
  // first and drops the others afterwards. The dates are compared as text and must match exactly.
  if (films && choice.addedToday) {
    const std::string today = DateText(shop);
    std::erase_if(*films, [&today](const FilmRecord& film) { return TextOf(film.datePurchased) != today; });
  }
  return films;
}

}  // namespace

void PrintFilmLabels(Shop& shop, Ui& ui) {
  DialogModel dialog = LabelDialog(shop);
  std::optional<LabelChoice> choice;
  // The same dialog object is shown again after a refusal, so it is not reset to its first texts;
  // only the focus moves to the field at fault.
  while (!choice) {
    if (ui.RunDialog(dialog) != 1) return;
    int fault = 0;
    choice = ReadChoice(shop, dialog, ui, fault);
    dialog.layout.FocusAtFault(fault);
  }
  const std::optional<std::vector<FilmRecord>> films = ChosenFilms(shop, ui, *choice);
  // No value means the films could not be read, which is different from an empty list, where the
  // reading worked but nothing matched.
  if (!films) return;
  if (films->empty()) {
    ui.Message("No films to label", "Print labels");
    return;
  }
  std::vector<Label> labels;
  for (const FilmRecord& film : *films) {
    const std::string number = Format("%d", film.number);
    // A film whose number gives no bar pattern is left out, so there can be fewer labels than
    // films; the counts below therefore use labels.size().
    if (std::optional<BarPattern> bars = Code128(number))
      labels.push_back({{}, std::move(*bars), {number, std::string(TextOf(film.title))}});
  }
  // Leaving here on failure keeps the recorded first free label unchanged, so the same labels are
  // offered next time.
  if (!PrintLabels(ui, kLabelDocument, LabelSheetOf(shop), choice->firstLabel, labels)) return;
  NoteLabelsUsed(shop, ui, choice->firstLabel, static_cast<int>(labels.size()));
  shop.pane.AppendLine(Format("Labels printed: %d", static_cast<int>(labels.size())));
  shop.pane.AppendLine("  ");
}

}  // namespace ct
