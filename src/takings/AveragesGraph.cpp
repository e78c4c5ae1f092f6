#include "takings/AveragesGraph.h"

#include "core/FixedText.h"
#include "platform/Ui.h"
#include "records/ConfigBlock.h"
#include "shop/Shop.h"

namespace ct {
namespace {

constexpr const char* kMonthLabels[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr Rgb kGridGrey{248, 248, 248};
constexpr float kOneSeventh = 0.14285715f;
constexpr float kOneYearth = 0.002739726f;  // 1/365

}  // namespace

WeeklyAverages WeeklyAveragesOf(const ConfigBlock& config) {
  WeeklyAverages averages;
  for (int k = 0; k < kGraphWeeks; ++k) {
    float sum = 0;
    for (int day = 7 * k; day < 7 * k + 7; ++day) sum += config.dailyTakings[day];
    if (sum == 0) continue;
    const float average = sum * kOneSeventh;
    averages.weeks[k] = average;
    if (average < averages.minAverage || averages.minAverage == 0) averages.minAverage = average;
    if (average > averages.maxAverage) averages.maxAverage = average;
  }
  return averages;
}

void DrawAveragesGraph(const ConfigBlock& config, const ClockReading& today, Canvas& canvas, int width, int height) {
  const int w = width;
  const int h = height;
  const int c = w / 14;
  const int baseline = h - 50;
  canvas.Line(w - 10, baseline, c, baseline);
  canvas.Line(c, baseline, c, 2);
  // From the month after this one round to this one, which stands at 13c.
  for (int i = 1; i <= 12; ++i) canvas.Text(c * (i + 1), h - 44, TextAlign::Centre, kMonthLabels[(today.month - 1 + i) % 12]);
  for (int i = 1; i <= 12; ++i) canvas.DottedLine(c * (i + 1), h - 52, c * (i + 1), 2, kGridGrey);

  const WeeklyAverages averages = WeeklyAveragesOf(config);
  const float lowest = averages.minAverage;
  canvas.Text(c - 2, h - 70, TextAlign::Right, Format("%0.0f", lowest));
  canvas.Text(c - 2, 50, TextAlign::Right, Format("%0.0f", averages.maxAverage));

  // All weeks alike (or none with takings) leave no height to scale: the line
  // then lies flat on the lowest level.
  const float range = averages.maxAverage - lowest;
  const float scale = range > 0 ? static_cast<float>(h - 120) / range : 0.0f;
  const int dayStep = static_cast<int>(static_cast<float>(12 * c) * kOneYearth);
  const int todayX = c * (13 + today.day / 30);
  auto level = [&](float average) { return h - 70 - static_cast<int>((average - lowest) * scale); };

  // The line starts at today's place on the newest week's level. When the
  // newest week took nothing it has no level: the line then starts at the
  // newest week that has one.
  bool started = averages.weeks[0].has_value();
  int x = todayX;
  int y = started ? level(*averages.weeks[0]) : 0;
  for (int k = 0; k < kGraphWeeks; ++k) {
    if (!averages.weeks[k]) continue;
    const int nextX = todayX - 7 * dayStep * k;
    const int nextY = level(*averages.weeks[k]);
    if (started) canvas.Line(x, y, nextX, nextY);
    started = true;
    x = nextX;
    y = nextY;
  }
}

void ShowAveragesGraph(Shop& shop, Ui& ui) {
  GraphView view;
  view.caption = "Daily takings average";
  view.paint = [&shop](Canvas& canvas, int width, int height) {
    DrawAveragesGraph(shop.config, shop.startUpTime, canvas, width, height);
  };
  ui.ShowGraph(view);
}

}  // namespace ct
