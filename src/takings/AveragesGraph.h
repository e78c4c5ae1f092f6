#pragma once
// Command 1080: the average daily takings of each of the last 53 weeks as a
// line, the newest week at today's place on the right.

#include <array>
#include <optional>

#include "core/Clock.h"

namespace ct {

struct Shop;
class Ui;
class Canvas;
struct ConfigBlock;

inline constexpr int kGraphWeeks = 53;

// Each week's average, none for a week without takings; week 0 is the newest.
struct WeeklyAverages {
  std::array<std::optional<float>, kGraphWeeks> weeks;
  float minAverage = 0;
  float maxAverage = 0;
};
WeeklyAverages WeeklyAveragesOf(const ConfigBlock& config);

// Draws the graph on a surface of width x height pixels.
void DrawAveragesGraph(const ConfigBlock& config, const ClockReading& today, Canvas& canvas, int width, int height);

void ShowAveragesGraph(Shop& shop, Ui& ui);

}  // namespace ct
