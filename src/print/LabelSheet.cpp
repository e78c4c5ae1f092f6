/*
 * Lays labels out on sheets and prints them as one job. PrintLabels walks the labels page by page,
 * PlaceOfLabel turns each place into a box in device units, and DrawLabel fills that box.
 * MetricsFor supplies both the font PrintLabels selects and the widths DrawLabel centres by, so
 * the two must keep using the same measures.
 */
#include "print/LabelSheet.h"

#include <algorithm>
#include <cmath>

#include "print/PrintJob.h"

namespace ct {
namespace {

// The measures of one label's printing, in device units.
struct LabelMetrics {
  int padding;
  int fontHeight;
  int charWidth;
  int linePitch;
  int gap;         // between the bars and the lines
  int tallestBars;
};

int Units(double mm, double unitsPerMm) { return static_cast<int>(std::lround(mm * unitsPerMm)); }

LabelMetrics MetricsFor(const LabelBox& box, double unitsPerMm) {
  LabelMetrics m{};
  // At 4 units to the millimetre a box of 280 x 148 gets min(10, 14) = 10; on a small label the
  // tenth of its shorter side wins.
  m.padding = std::min(Units(2.5, unitsPerMm), std::min(box.width, box.height) / 10);
  m.fontHeight = std::max(1, Units(3.2, unitsPerMm));
  m.charWidth = std::max(1, static_cast<int>(std::lround(m.fontHeight * 0.6)));
  m.linePitch = std::max(1, static_cast<int>(std::lround(m.fontHeight * 1.15)));
  m.gap = Units(1, unitsPerMm);
  m.tallestBars = std::max(1, Units(15, unitsPerMm));
  return m;
}

// The widest whole number of units a module can have so that the bars and
// their quiet zones fit the label, up to half a millimetre; at least one.
int ModuleWidth(const Label& label, int innerWidth, double unitsPerMm) {
  const int modules = label.bars.Modules() + 2 * kQuietZoneModules;
  if (modules <= 0) return 1;
  // Division rounds down so the bars stay whole units: with 260 units inside and 4 to the
  // millimetre, 100 modules give 2 units each, 150 give 1.
  return std::max(1, std::min(innerWidth / modules, Units(0.5, unitsPerMm)));
}

}  // namespace

LabelBox PlaceOfLabel(const LabelSheet& sheet, const SheetPlacement& device, int place) {
  const int column = place % sheet.columns;
  // The remainder by rows brings a place beyond the first sheet back to the same spot on its own
  // sheet.
  const int row = place / sheet.columns % sheet.rows;
  const double left = sheet.left + column * (sheet.labelWidth + sheet.gapAcross);
  const double top = sheet.top + row * (sheet.labelHeight + sheet.gapDown);
  const double u = device.unitsPerMm;
  LabelBox box;
  box.x = device.cornerX + Units(left, u);
  box.y = device.cornerY + Units(top, u);
  // From the edges, so that neighbouring labels meet without a gap or an overlap.
  box.width = device.cornerX + Units(left + sheet.labelWidth, u) - box.x;
  box.height = device.cornerY + Units(top + sheet.labelHeight, u) - box.y;
  return box;
}

std::string FittedLine(std::string_view line, int chars) {
  // A negative count, cast unchecked, would become a huge length and keep the whole line.
  std::string_view shown = line.substr(0, static_cast<std::size_t>(std::max(chars, 0)));
  while (!shown.empty() && shown.back() == ' ') shown.remove_suffix(1);
  return std::string(shown);
}

void DrawLabel(PrintDevice& device, const LabelBox& box, const Label& label) {
  const double u = device.Sheet().unitsPerMm;
  const LabelMetrics m = MetricsFor(box, u);
  const int innerWidth = box.width - 2 * m.padding;
  const int innerHeight = box.height - 2 * m.padding;
  const int chars = innerWidth / m.charWidth;
  const int lines = static_cast<int>(label.above.size() + label.below.size());
  const int gaps = (label.above.empty() ? 0 : m.gap) + (label.below.empty() ? 0 : m.gap);
  // The bars get the height the text leaves, up to the tallest allowed: 128 units inside, two
  // lines of 15 and one gap of 4 leave 94, cut to 60.
  const int bars = std::clamp(innerHeight - lines * m.linePitch - gaps, 1, m.tallestBars);
  int y = box.y + (box.height - (lines * m.linePitch + gaps + bars)) / 2;

  auto drawLine = [&](const std::string& line) {
    const std::string shown = FittedLine(line, chars);
    const int width = static_cast<int>(shown.size()) * m.charWidth;
    if (!shown.empty()) device.DrawText(box.x + (box.width - width) / 2, y, shown);
    y += m.linePitch;
  };
  for (const std::string& line : label.above) drawLine(line);
  if (!label.above.empty()) y += m.gap;

  const int module = ModuleWidth(label, innerWidth, u);
  int x = box.x + (box.width - label.bars.Modules() * module) / 2;
  // Runs alternate dark and light, starting dark; a light run only moves x on.
  bool dark = true;
  for (int run : label.bars.runs) {
    if (dark) device.FillRectangle(x, y, run * module, bars);
    x += run * module;
    dark = !dark;
  }
  y += bars;

  if (!label.below.empty()) y += m.gap;
  for (const std::string& line : label.below) drawLine(line);
}

bool PrintLabels(Ui& ui, std::string_view document, const LabelSheet& sheet, int first,
                 const std::vector<Label>& labels) {
  if (labels.empty() || sheet.LabelsPerSheet() < 1) return false;
  CancellablePrinting printing(ui);
  if (!printing.HasPrinter()) return false;
  const int perSheet = sheet.LabelsPerSheet();
  // Both counters live outside the page callback, so each page resumes where the last one stopped.
  std::size_t next = 0;
  // With 24 labels to a sheet, 5 gives place 4, 0 gives 0 and 30 gives 23.
  int place = std::clamp(first, 1, perSheet) - 1;
  const bool begun = printing.RunDocument(document, [&](PrintPage& page) {
    PrintDevice& device = page.Device();
    const SheetPlacement placement = device.Sheet();
    // Font height and character width depend only on the units to the millimetre, so the box of
    // place 0 serves for every label.
    const LabelMetrics font = MetricsFor(PlaceOfLabel(sheet, placement, 0), placement.unitsPerMm);
    device.SelectFont(font.fontHeight, font.charWidth, false);
    for (; next < labels.size() && place < perSheet; ++next, ++place)
      DrawLabel(device, PlaceOfLabel(sheet, placement, place), labels[next]);
    // Only the first sheet can start partway down.
    place = 0;
    if (next < labels.size()) page.NextPage();
  });
  // The count catches a document that ended before its last label was drawn.
  return begun && !printing.Cancelled() && next == labels.size();
}

}  // namespace ct
