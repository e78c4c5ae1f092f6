/*
 * Builds the label layout from the settings, checking each value by itself so that one bad entry
 * costs only its own default. The first free label is checked against that layout when read, and
 * wrapped round it when labels are used.
 */
#include "shop/LabelSheetSettings.h"

#include <charconv>
#include <string>

#include "shop/SettingChange.h"
#include "shop/Shop.h"

namespace ct {
namespace {

// A measure in millimetres from `lowest` up to a sheet's size; the fallback otherwise.
double Measure(const Shop& shop, std::string_view key, double fallback, double lowest) {
  const std::string text = shop.settings.Get(key);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "70mm" stops before the end and gives the fallback.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return fallback;
  // Written so that "nan", which from_chars accepts, fails both comparisons and gives the fallback
  // too.
  return value >= lowest && value <= 1000 ? value : fallback;
}

int Count(const Shop& shop, std::string_view key, int fallback) {
  const int value = shop.settings.GetInt(key, fallback);
  return value >= 1 && value <= 100 ? value : fallback;
}

}  // namespace

LabelSheet LabelSheetOf(const Shop& shop) {
  const LabelSheet defaults;
  LabelSheet sheet;
  sheet.columns = Count(shop, "label_columns", defaults.columns);
  sheet.rows = Count(shop, "label_rows", defaults.rows);
  sheet.labelWidth = Measure(shop, "label_width", defaults.labelWidth, 10);
  sheet.labelHeight = Measure(shop, "label_height", defaults.labelHeight, 10);
  sheet.left = Measure(shop, "label_left", defaults.left, 0);
  sheet.top = Measure(shop, "label_top", defaults.top, 0);
  sheet.gapAcross = Measure(shop, "label_gap_across", defaults.gapAcross, 0);
  sheet.gapDown = Measure(shop, "label_gap_down", defaults.gapDown, 0);
  return sheet;
}

int FirstFreeLabel(const Shop& shop) {
  const int first = shop.settings.GetInt(kLabelFirstFreeSetting, 1);
  // The layout may have shrunk since the number was saved, so it is checked against the present
  // sheet.
  return first >= 1 && first <= LabelSheetOf(shop).LabelsPerSheet() ? first : 1;
}

void NoteLabelsUsed(Shop& shop, Ui& ui, int first, int count) {
  const int perSheet = LabelSheetOf(shop).LabelsPerSheet();
  // Counts from 0 for the wrap, then back from 1: on 24 labels, first 23 and count 3 give 25 % 24
  // + 1 = 2.
  SaveSetting(shop, ui, kLabelFirstFreeSetting, std::to_string((first - 1 + count) % perSheet + 1));
}

}  // namespace ct
