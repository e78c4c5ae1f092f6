// Film labels and member cards printed through the PDF route, read back as a
// person's scanner would read them: the pages rendered by pdftoppm, the
// barcodes decoded by zbarimg, and the labels found where the sheet has them.

#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include "StartedCounter.h"
#include "films/FilmLabels.h"
#include "shop/CommandNumbers.h"

using namespace ct;

namespace {

constexpr char kShop[] =
    "member 12 FEATHERSTONEHAUGH title=MRS initial=K road=\"12 HIGH STREET\"\n"
    "film 11 \"ALIEN WORLDS\" datePurchased=06/03/1998\n"
    "film 12 \"BLUE LAGOON\" datePurchased=07/03/1998\n"
    "film 13 \"CITY LIGHTS AND THE LONG ROAD HOME\" datePurchased=01/01/1998\n"
    "film 140 \"DARK WATERS\" datePurchased=07/03/1998\n"
    "film 2000000 \"EVENING STAR\" datePurchased=12/12/1997\n"
    "stock 1 POPCORN\n";

constexpr int kDpi = 150;

bool ToolsMissing() {
  return QStandardPaths::findExecutable("pdftoppm").isEmpty() || QStandardPaths::findExecutable("zbarimg").isEmpty();
}

QString Run(const QString& program, const QStringList& arguments) {
  QProcess run;
  run.start(program, arguments);
  run.waitForFinished(30000);
  return QString::fromUtf8(run.readAllStandardOutput());
}

// Each page of the PDF as a picture, first page first. The PDF and its pages
// are kept under labels/ beside this test as `keep`.pdf and `keep`-N.png, so
// a person can look them over (docs/ takes the manual's from there).
QStringList Pages(const QString& pdf, const QString& folder, const QString& keep) {
  Run("pdftoppm", {"-r", QString::number(kDpi), "-png", pdf, folder + "/page"});
  QStringList pages;
  for (const QString& name : QDir(folder).entryList({"page-*.png"}, QDir::Files, QDir::Name))
    pages << folder + "/" + name;
  QDir().mkpath("labels");
  QFile::remove("labels/" + keep + ".pdf");
  QFile::copy(pdf, "labels/" + keep + ".pdf");
  for (int i = 0; i < pages.size(); ++i) {
    QFile::remove(QString("labels/%1-%2.png").arg(keep).arg(i + 1));
    QFile::copy(pages[i], QString("labels/%1-%2.png").arg(keep).arg(i + 1));
  }
  return pages;
}

// What zbarimg reads on a page, sorted.
QStringList Barcodes(const QString& page) {
  QStringList read = Run("zbarimg", {"--quiet", page}).split('\n', Qt::SkipEmptyParts);
  read.sort();
  return read;
}

// The smallest rectangle holding every dark pixel, in millimetres from the sheet's corner.
QRectF InkOf(const QString& page) {
  const QImage image(page);
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  const double mm = kDpi / 25.4;
  return right < 0 ? QRectF() : QRectF(left / mm, top / mm, (right + 1 - left) / mm, (bottom + 1 - top) / mm);
}

// Answers the next modal window once it is up: fills fields by object name, then presses a button.
void Answer(const QList<QPair<QString, QString>>& fields, const QString& button) {
  QTimer::singleShot(0, [=] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    for (const auto& [name, text] : fields)
      if (auto* field = modal->findChild<QLineEdit*>(name)) field->setText(text);
    if (auto* press = modal->findChild<QPushButton*>(button)) press->click();
  });
}

}  // namespace

class LabelPrintTest : public QObject {
  Q_OBJECT
 private slots:
  void labelsReadBackAsTheirFilmNumbersWhereTheSheetHasThem() {
    if (ToolsMissing()) QSKIP("pdftoppm (poppler-utils) or zbarimg (zbar-tools) is not installed");
    test::StartedCounter t(kShop);
    QVERIFY(t.started);
    // From label 23: two labels close the first sheet, three go on the second.
    Answer({{"3023", "1"}, {"3024", "2000000"}, {"3025", "23"}}, "1");
    t.window->Dispatch(command::kPrintFilmLabels);
    QCOMPARE(t.Pdfs(), QStringList({"Cinetrove labels 1998-03-07 09.05.pdf"}));
    const QStringList pages = Pages(t.Pdf(t.Pdfs().first()), t.dir.path(), "range");
    QCOMPARE(pages.size(), 2);
    QCOMPARE(Barcodes(pages[0]), QStringList({"CODE-128:11", "CODE-128:12"}));
    QCOMPARE(Barcodes(pages[1]), QStringList({"CODE-128:13", "CODE-128:140", "CODE-128:2000000"}));
    // Labels 23 and 24 are the bottom row's second and third (70 x 37 mm from
    // 0.5 mm down); the next sheet starts at its first label.
    const QRectF first = InkOf(pages[0]);
    QVERIFY2(first.left() > 70 && first.top() > 0.5 + 7 * 37 && first.bottom() < 297, qPrintable(QString("%1 %2 %3 %4")
             .arg(first.left()).arg(first.top()).arg(first.right()).arg(first.bottom())));
    const QRectF second = InkOf(pages[1]);
    QVERIFY(second.top() < 37 && second.bottom() < 37 && second.right() < 210);
    QCOMPARE(t.shop.settings.Get("label_first_free"), std::string("4"));
  }

  // A whole sheet: every label reads back, each inside its own place on the grid.
  void everyLabelOfAFullSheetReadsBackInItsPlace() {
    if (ToolsMissing()) QSKIP("pdftoppm (poppler-utils) or zbarimg (zbar-tools) is not installed");
    static const char* const kTitles[] = {"THE LONG GOODBYE", "MIDNIGHT EXPRESS", "HIGH NOON", "BRIEF ENCOUNTER",
                                          "THE THIRD MAN", "KIND HEARTS AND CORONETS", "LOCAL HERO", "WITHNAIL",
                                          "THE LADYKILLERS", "GREGORY'S GIRL"};
    QByteArray shop = "member 1 ADAMS\nstock 1 POPCORN\n";
    for (int i = 0; i < 24; ++i)
      shop += QString("film %1 \"%2\"\n").arg(5101 + i * 7).arg(kTitles[i % 10]).toLatin1();
    test::StartedCounter t(shop);
    QVERIFY(t.started);
    Answer({{"3023", "1"}, {"3024", "9999"}, {"3025", "1"}}, "1");
    t.window->Dispatch(command::kPrintFilmLabels);
    const QStringList pages = Pages(t.Pdf(t.Pdfs().value(0)), t.dir.path(), "sheet");
    QCOMPARE(pages.size(), 1);
    for (int i = 0; i < 24; ++i) {
      // The label's place cut out of the page, and read on its own.
      const QImage page(pages[0]);
      const double mm = kDpi / 25.4;
      const QRect place(qRound((i % 3) * 70 * mm), qRound((0.5 + i / 3 * 37) * mm), qRound(70 * mm), qRound(37 * mm));
      const QString one = t.dir.path() + QString("/label-%1.png").arg(i);
      QVERIFY(page.copy(place).save(one));
      QCOMPARE(Barcodes(one), QStringList({QString("CODE-128:%1").arg(5101 + i * 7)}));
    }
    QCOMPARE(t.shop.settings.Get("label_first_free"), std::string("1"));  // a fresh sheet next
  }

  void theFilmsAddedTodayAreThoseBoughtToday() {
    if (ToolsMissing()) QSKIP("pdftoppm (poppler-utils) or zbarimg (zbar-tools) is not installed");
    test::StartedCounter t(kShop);
    QVERIFY(t.started);
    QTimer::singleShot(0, [] {
      if (auto* today = QApplication::activeModalWidget()->findChild<QAbstractButton*>("3022")) today->click();
    });
    Answer({}, "1");
    t.window->Dispatch(command::kPrintFilmLabels);
    const QStringList pages = Pages(t.Pdf(t.Pdfs().value(0)), t.dir.path(), "today");
    QCOMPARE(pages.size(), 1);
    QCOMPARE(Barcodes(pages[0]), QStringList({"CODE-128:12", "CODE-128:140"}));
  }

  void aMemberCardCarriesTheShopTheNameAndTheNumber() {
    if (ToolsMissing()) QSKIP("pdftoppm (poppler-utils) or zbarimg (zbar-tools) is not installed");
    test::StartedCounter t(kShop);
    QVERIFY(t.started);
    t.shop.settings.Set("shop_name", "MARLBRIDGE VIDEO");
    Answer({{"1101", "12"}}, "1");
    QTimer::singleShot(0, [] { Answer({{"1101", "2"}}, "1"); });
    t.window->Dispatch(command::kPrintMemberCard);
    QCOMPARE(t.Pdfs(), QStringList({"Cinetrove member card 1998-03-07 09.05.pdf"}));
    const QStringList pages = Pages(t.Pdf(t.Pdfs().first()), t.dir.path(), "card");
    QCOMPARE(Barcodes(pages.value(0)), QStringList({"CODE-128:12"}));
    const QString text = Run("pdftotext", {"-layout", t.Pdf(t.Pdfs().first()), "-"});
    QVERIFY2(text.contains("MARLBRIDGE VIDEO") && text.contains("MRS K FEATHERSTONEHAUGH"), qPrintable(text));
    const QRectF ink = InkOf(pages.value(0));  // label 2: the top row's middle one
    QVERIFY(ink.left() > 70 && ink.right() < 140 && ink.bottom() < 37.5);
    QCOMPARE(t.shop.settings.Get("label_first_free"), std::string("3"));
  }
};

QTEST_MAIN(LabelPrintTest)
#include "LabelPrintTest.moc"
