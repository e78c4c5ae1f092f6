// The MEMBER dialog draws the member's bitmap stretched into its 128 x 96 frame;
// a picture to be stored is fitted into 128 x 96, keeping its proportions,
// written by Qt's writer as a plain bitmap and previewed on the counter over
// the logo.

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "core/BitmapFile.h"
#include "members/MemberDialogs.h"
#include "members/MemberPicture.h"
#include "ui/qt/CounterView.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/ModelDialog.h"
#include "ui/qt/QtUi.h"
#include "shell/CounterLayout.h"
#include "shop/Shop.h"

using namespace ct;

// Follows a picture through its stages: a file on disk into the member dialog, the clipboard or a
// file into bitmap bytes, and bitmap bytes onto the counter. The clipboard and the working
// directory belong to the whole process, so a test sets what it needs of them before reading.
class MemberPictureTest : public QObject {
  Q_OBJECT
 private slots:
  void pictureIsStretchedIntoTheFrame() {
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());  // the data directory is the working directory
    FixedClock clock{MakeReading(7, 3, 1998, 9, 5)};
    Shop shop{dir.path().toStdString(), clock};
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // dialog is built. Both sides grow by 3.2: 40 x 30 becomes 128 x 96.
    std::ofstream(shop.File("m12.bmp"), std::ios::binary) << SolidBitmapFile(40, 30, 0x336699);
    shop.members.current.number = 12;
    shop.members.current.hasPicture = 1;

    DialogModel model = MemberDialog(shop);
    qt::QtUi ui(nullptr);
    qt::ModelDialog dialog(model, ui, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* frame = qobject_cast<QLabel*>(dialog.control(kMemberPictureFrame));
    QVERIFY(frame);
    const QPixmap picture = frame->pixmap();
    // Put back ahead of the comparisons, because a failing QCOMPARE returns from the test at once.
    QDir::setCurrent(before);
    QCOMPARE(picture.size(), QSize(128, 96));
    QCOMPARE(picture.toImage().pixelColor(64, 48), QColor(0x33, 0x66, 0x99));
    QCOMPARE(shop.pane.LineCount(), 0);
  }

  void clipboardAndFilePicturesBecome128By96Bitmaps() {
    QImage photo(300, 200, QImage::Format_ARGB32);
    photo.fill(QColor(0x20, 0x80, 0xC0));
    // The left half stays blue and the right half turns orange, so a mirrored or cropped result
    // would show. The unnamed painter ends with the statement, before the image is saved.
    QPainter(&photo).fillRect(150, 0, 150, 200, QColor(0xF0, 0x30, 0x10));
    QTemporaryDir dir;
    const QString file = dir.filePath("photo.png");
    QVERIFY(photo.save(file));
    QGuiApplication::clipboard()->setImage(photo);

    qt::QtUi ui(nullptr);
    QVERIFY(ui.ClipboardHasPicture());
    // Both results are made before the first pass, and both sources must meet the same checks.
    for (const std::optional<std::string>& bitmap :
         {ui.ClipboardPicture(128, 96), ui.PictureFromFile(file.toStdString(), 128, 96)}) {
      QVERIFY(bitmap);
      const BitmapProbe probe = ProbeBitmapBytes(*bitmap);
      QCOMPARE(probe.check, BitmapCheck::Readable);
      QCOMPARE(probe.width, 128);
      QCOMPARE(probe.height, 96);
      // The header's size field is the length of the file.
      const auto* b = reinterpret_cast<const unsigned char*>(bitmap->data());
      // The size is stored low byte first from offset 2: bytes 0x36, 0x90, 0, 0 would read as
      // 36918.
      QCOMPARE(std::size_t(b[2] | b[3] << 8 | b[4] << 16 | b[5] << 24), bitmap->size());
      QImage back;
      QVERIFY(back.loadFromData(b, int(bitmap->size()), "BMP"));
      // The halves meet at column 64 after scaling, so columns 10 and 120 lie well clear of the
      // blended edge.
      QCOMPARE(back.pixelColor(10, 48), QColor(0x20, 0x80, 0xC0));
      QCOMPARE(back.pixelColor(120, 48), QColor(0xF0, 0x30, 0x10));
    }
    QVERIFY(!ui.PictureFromFile(dir.filePath("missing.png").toStdString(), 128, 96));
  }

  // A portrait photograph keeps its proportions: 72 x 96 in the middle of the
  // frame, white strips of 28 on either side.
  void aPortraitIsFittedIntoTheFrameNotStretched() {
    QImage portrait(480, 640, QImage::Format_RGB32);
    portrait.fill(QColor(0x20, 0x80, 0xC0));
    QGuiApplication::clipboard()->setImage(portrait);
    qt::QtUi ui(nullptr);
    const std::optional<std::string> bitmap = ui.ClipboardPicture(128, 96);
    QVERIFY(bitmap);
    QImage back;
    QVERIFY(back.loadFromData(reinterpret_cast<const uchar*>(bitmap->data()), int(bitmap->size()), "BMP"));
    QCOMPARE(back.size(), QSize(128, 96));
    // The top and bottom rows are probed too, as a picture 96 high leaves no strip above or below.
    // It fills columns 28 to 99; those two edge columns are not probed.
    for (const int y : {0, 48, 95}) {
      QCOMPARE(back.pixelColor(0, y), QColor(Qt::white));
      QCOMPARE(back.pixelColor(27, y), QColor(Qt::white));
      QCOMPARE(back.pixelColor(29, y), QColor(0x20, 0x80, 0xC0));
      QCOMPARE(back.pixelColor(98, y), QColor(0x20, 0x80, 0xC0));
      QCOMPARE(back.pixelColor(100, y), QColor(Qt::white));
      QCOMPARE(back.pixelColor(127, y), QColor(Qt::white));
    }
  }

  void thePreviewCoversTheLogoUntilItIsTakenAway() {
    QTemporaryDir dir;
    FixedClock clock{MakeReading(7, 3, 1998, 9, 5)};
    Shop shop{dir.path().toStdString(), clock};
    qt::MainWindow window(shop);
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    qt::QtUi ui(&window);
    ui.ShowCounterPreview(SolidBitmapFile(128, 96, 0x336699));
    auto* counter = window.counter();
    QCOMPARE(counter->preview().size(), QSize(128, 96));
    const QImage shown = counter->grab().toImage();
    // The preview is centred in the layout's quarter: a quarter of 200 would put its left edge at
    // 36 and the probed middle at column 100.
    const int x = (CounterLayout(counter->width()).quarter - 128) / 2;
    QCOMPARE(shown.pixelColor(x + 64, 271 + 48), QColor(0x33, 0x66, 0x99));
    ui.ShowCounterPreview({});
    QVERIFY(counter->preview().isNull());
    // A null preview shows only that the picture was dropped; the same pixel shows that the
    // counter is also drawn without it.
    QVERIFY(counter->grab().toImage().pixelColor(x + 64, 271 + 48) != QColor(0x33, 0x66, 0x99));
  }
};

QTEST_MAIN(MemberPictureTest)
#include "MemberPictureTest.moc"
