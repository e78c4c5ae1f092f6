#pragma once
// Sheets of self-adhesive labels, and the labels printed on them: the film
// labels and the member cards. A label is placed on the sheet by the
// millimetre, through the device's SheetPlacement, so that it lands on the
// label whatever margins the printer keeps. Printing may start at any label of
// a sheet already partly used: label 1 is the top left one, counted across
// and then down; every further sheet is a new page.
//
//   Label label{{}, *Code128("12"), {"12", "ALIEN WORLDS"}};
//   if (PrintLabels(ui, kLabelDocument, sheet, 5, {label})) ...  // on the fifth label

#include <string>
#include <string_view>
#include <vector>

#include "barcode/BarPattern.h"
#include "platform/Ui.h"

namespace ct {

inline constexpr std::string_view kLabelDocument = "Cinetrove labels";
inline constexpr std::string_view kMemberCardDocument = "Cinetrove member card";

struct LabelSheet {
  int columns = 3;
  int rows = 8;
  double labelWidth = 70;   // millimetres, as every measure here
  double labelHeight = 37;
  double left = 0;          // from the sheet's left edge to the first column
  double top = 0.5;         // from the sheet's top edge to the first row
  double gapAcross = 0;     // between two columns
  double gapDown = 0;       // between two rows

  int LabelsPerSheet() const { return columns * rows; }
};

// The lines are centred on the label and cut to its width; Latin-1.
struct Label {
  std::vector<std::string> above;  // over the bars
  BarPattern bars;
  std::vector<std::string> below;  // under the bars
};

// Where label `place` (0 = the sheet's first) lies on its sheet, in device units.
struct LabelBox {
  int x = 0, y = 0, width = 0, height = 0;
};
LabelBox PlaceOfLabel(const LabelSheet& sheet, const SheetPlacement& device, int place);

// Draws one label into its box: the lines above, the bars with their quiet
// zones, the lines below, the whole block centred.
void DrawLabel(PrintDevice& device, const LabelBox& box, const Label& label);

// The text drawn for a line on a label `chars` characters wide.
std::string FittedLine(std::string_view line, int chars);

// Prints the labels from label `first` (1-based) of the sheet in the printer,
// as one cancellable job. True when every label was printed; false without a
// default printer, or when the printout was refused or cancelled.
bool PrintLabels(Ui& ui, std::string_view document, const LabelSheet& sheet, int first,
                 const std::vector<Label>& labels);

}  // namespace ct
