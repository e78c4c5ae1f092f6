/*
 * Runs one dialog for three tasks: typing a new stock line, amending one and confirming a sale. A
 * table of rows is filled first from the line or the sale's figures, then added as typed fields or
 * as plain text. After OK, the typed modes parse the fields back into the caller's line, while a
 * sale returns only the confirmation. The line is written to nowhere before OK, which is what lets
 * a caller drop the dialog without undoing anything.
 */
#include "stock/StockDialog.h"

#include <string>

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "platform/DialogModel.h"
#include "platform/Ui.h"

namespace ct {
namespace {

constexpr int kDialog = 816;
constexpr int kNumber = 1293;
constexpr int kDescription = 1294;
constexpr int kQuantity = 1295;
constexpr int kCost = 1296;
constexpr int kPrice = 1297;
constexpr int kReorder = 1298;
constexpr int kOk = 1;

constexpr int kFieldChars = 39;
constexpr int kDescriptionChars = 40;

const char* CaptionOf(StockDialogMode mode) {
  switch (mode) {
    case StockDialogMode::New: return "New stock line";
    case StockDialogMode::Amend: return "Amend stock";
    case StockDialogMode::Sale: return "Sale of stock";
  }
  return "";
}

struct Shown {
  int id;
  const char* label;
  std::string text;
  int chars;
};

}  // namespace

bool RunStockDialog(Ui& ui, EntryRules rules, StockDialogMode mode, StockRecord& line, const StockSaleFigures& sale) {
  const bool selling = mode == StockDialogMode::Sale;
  // Three rows change meaning in a sale: 3 items at 2.50 show 3 as the quantity, 2.50 in the cost
  // row and 7.50 in the price row. The total comes from the caller and is not worked out here.
  const Shown shown[] = {
      {kNumber, "Line number:", Format("%d", line.number), kFieldChars},
      {kDescription, "Description", std::string(TextOf(line.description)), kDescriptionChars},
      {kQuantity, "Quantity", Format("%d", selling ? sale.items : line.quantity), kFieldChars},
      {kCost, selling ? "Unit price" : "Cost", Format("%.2f", selling ? line.price : line.cost), kFieldChars},
      {kPrice, selling ? "Total" : "Price", Format("%.2f", selling ? sale.total : line.price), kFieldChars},
      {kReorder, "Reorder quantity", Format("%d", line.reorderQuantity), kFieldChars},
  };

  DialogModel dialog;
  dialog.resourceId = kDialog;
  dialog.caption = CaptionOf(mode);
  for (const Shown& field : shown) {
    // The sale's figures are worked out, not typed: shown read-only, so
    // nothing typed there could look as if it counted.
    if (selling)
      dialog.AddText(field.id, field.label, field.text, field.chars);
    else
      dialog.AddField(field.id, field.label, field.text, field.chars, field.id == kDescription);
  }
  dialog.layout.Rows({}, {kNumber, kDescription, kQuantity, kCost, kPrice, kReorder});
  dialog.layout.focus = mode == StockDialogMode::Amend ? kDescription : kNumber;
  dialog.AddButton(kOk, "OK", true);
  dialog.AddButton(DialogModel::kCancel, "Cancel");
  // The description is not in this list because it is free text. A sale has no typed fields, so it
  // needs no check.
  if (!selling)
    CloseOnlyWithNumbers(dialog, rules,
                         {{kNumber, NumberKind::Whole, Signs::None},
                          {kQuantity, NumberKind::Whole},
                          {kCost, NumberKind::Amount},
                          {kPrice, NumberKind::Amount},
                          {kReorder, NumberKind::Whole}},
                         {kOk});

  if (ui.RunDialog(dialog) != kOk) return false;
  // A sale must leave before the parsing below. Its rows hold the sale's own figures, so reading
  // them back would turn 3 items at 2.50 into a line with quantity 3, cost 2.50 and price 7.50.
  if (selling) return true;
  line.number = ParseDecimal(dialog.Text(kNumber));
  SetText(line.description, dialog.Text(kDescription));
  line.quantity = ParseDecimal(dialog.Text(kQuantity));
  line.cost = ParseAmount(dialog.Text(kCost));
  line.price = ParseAmount(dialog.Text(kPrice));
  line.reorderQuantity = ParseDecimal(dialog.Text(kReorder));
  return true;
}

}  // namespace ct
