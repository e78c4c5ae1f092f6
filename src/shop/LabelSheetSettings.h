#pragma once
// The label sheet in the printer, kept in the settings file: its layout, and
// the first label still free on it, which moves on as labels are printed.

#include <string_view>

#include "print/LabelSheet.h"

namespace ct {

struct Shop;
class Ui;

inline constexpr std::string_view kLabelFirstFreeSetting = "label_first_free";

// The sheet the settings describe; a measure that is missing, not a number
// or out of range keeps its default (an A4 sheet of 3 x 8 labels, 70 x 37 mm).
LabelSheet LabelSheetOf(const Shop& shop);
// 1 to the labels on a sheet; 1 when the setting is missing or out of range.
int FirstFreeLabel(const Shop& shop);
// The labels from `first` on have been used: the next one is free now.
void NoteLabelsUsed(Shop& shop, Ui& ui, int first, int count);

}  // namespace ct
