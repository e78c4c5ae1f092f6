// The takings graph as the window paints it: a screenshot of the dialog on the
// offscreen platform must show the averages line where the computed points
// say, and nothing dark where no line runs.

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <vector>

#include "platform/NoDevicesUi.h"
#include "records/ConfigBlock.h"
#include "shop/Shop.h"
#include "takings/AveragesGraph.h"
#include "ui/qt/QtUi.h"

using namespace ct;

namespace {

struct Segment {
  int x1, y1, x2, y2;
};

// Keeps the lines the graph draws, in order.
class LineRecorder final : public Canvas {
 public:
  std::vector<Segment> lines;
  void Line(int x1, int y1, int x2, int y2) override { lines.push_back({x1, y1, x2, y2}); }
  void DottedLine(int, int, int, int, Rgb) override {}
  void Text(int, int, TextAlign, std::string_view) override {}
};

bool Dark(const QImage& image, int x, int y) {
  // The pen may land a pixel either side of the ideal line.
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (image.rect().contains(x + dx, y + dy) && qGray(image.pixel(x + dx, y + dy)) < 100) return true;
  return false;
}

}  // namespace

class GraphTest : public QObject {
  Q_OBJECT
 private slots:
  void theLineRunsThroughTheWeeklyAverages() {
    QTemporaryDir dir;
    FixedClock clock(MakeReading(7, 3, 1998, 12, 0));
    Shop shop(dir.path().toStdString(), clock);
    shop.startUpTime = clock.Now();
    // A year of takings rising and falling, with one quiet week.
    for (int day = 0; day < ConfigBlock::kDailyTakingsDays; ++day)
      shop.config.dailyTakings[day] = day / 7 == 10 ? 0.0f : 20.0f + static_cast<float>((day / 7) % 9) * 5.0f;

    QImage shot;
    int width = 0, height = 0;
    QTimer::singleShot(0, [&] {
      QWidget* graph = QApplication::activeModalWidget();
      if (!graph) return;
      QTest::qWait(50);
      width = graph->width();
      height = graph->height();
      shot = graph->grab().toImage();
      graph->close();
    });
    qt::QtUi ui(nullptr);
    ShowAveragesGraph(shop, ui);
    QVERIFY(!shot.isNull());
    shot.save(QDir::temp().filePath("cinetrove-graph.png"));
    // The widget's own size in pixels, whatever the screen's ratio.
    shot = shot.scaled(width, height);

    LineRecorder recorder;
    DrawAveragesGraph(shop.config, shop.startUpTime, recorder, width, height);
    QVERIFY(recorder.lines.size() > 2);
    const std::vector<Segment> line(recorder.lines.begin() + 2, recorder.lines.end());
    QCOMPARE(int(line.size()), 52);  // the start and 51 weeks: the quiet week is bridged
    for (const Segment& s : line) {
      QVERIFY2(Dark(shot, s.x2, s.y2), qPrintable(QString("no line at %1,%2").arg(s.x2).arg(s.y2)));
      QVERIFY2(Dark(shot, (s.x1 + s.x2) / 2, (s.y1 + s.y2) / 2),
               qPrintable(QString("no line between %1,%2 and %3,%4").arg(s.x1).arg(s.y1).arg(s.x2).arg(s.y2)));
    }
    // Between the axes and the line, above its highest point, the picture is light.
    int top = height;
    for (const Segment& s : line) top = std::min(top, std::min(s.y1, s.y2));
    QVERIFY(top > 20);
    QVERIFY(!Dark(shot, line.front().x2 - 20, top - 10));
  }
};

QTEST_MAIN(GraphTest)
#include "GraphTest.moc"
