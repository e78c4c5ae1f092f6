// The MEMBER dialog draws the member's bitmap stretched into its 128 x 96 frame.

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "core/BitmapFile.h"
#include "members/MemberDialogs.h"
#include "members/MemberPicture.h"
#include "ui/qt/ModelDialog.h"
#include "ui/qt/QtUi.h"
#include "shop/Shop.h"

using namespace ct;

class MemberPictureTest : public QObject {
  Q_OBJECT
 private slots:
  void pictureIsStretchedIntoTheFrame() {
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());  // the data directory is the working directory
    FixedClock clock{MakeReading(7, 3, 1998, 9, 5)};
    Shop shop{dir.path().toStdString(), clock};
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
    QDir::setCurrent(before);
    QCOMPARE(picture.size(), QSize(128, 96));
    QCOMPARE(picture.toImage().pixelColor(64, 48), QColor(0x33, 0x66, 0x99));
    QCOMPARE(shop.pane.LineCount(), 0);
  }
};

QTEST_MAIN(MemberPictureTest)
#include "MemberPictureTest.moc"
