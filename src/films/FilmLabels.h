#pragma once
// Films, "Print labels": a barcode label for every film of a range of numbers,
// or for the films added today (their purchase date is today's, as the new
// film form fills it in), on the label sheet of the settings from its first
// free label.

#include <string_view>

namespace ct {

struct Shop;
class Ui;

// The dialog's resource and its controls, for the scripts that fill it.
namespace film_labels {
inline constexpr int kResource = 3020;
inline constexpr int kNumbered = 3021;
inline constexpr int kAddedToday = 3022;
inline constexpr int kFrom = 3023;
inline constexpr int kTo = 3024;
inline constexpr int kFirstLabel = 3025;
}  // namespace film_labels

void PrintFilmLabels(Shop& shop, Ui& ui);

}  // namespace ct
