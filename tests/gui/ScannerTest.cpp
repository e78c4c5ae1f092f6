// A keyboard-wedge scanner at the counter: it types a label's digits and
// Enter within a few milliseconds. Its burst works wherever a number is asked
// (the rental's member number, the RENTAL window and its ITEM question, the
// return's film number and the RETURN box, FIND MEMBER and FIND FILM), while
// the same keys typed by hand stay typing.

#include <QAbstractButton>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>
#include <QElapsedTimer>
#include <QPointer>
#include <algorithm>
#include <functional>
#include <vector>

#include "StartedCounter.h"
#include "core/FixedText.h"
#include "shop/CommandNumbers.h"
#include "ui/qt/TextBox.h"

using namespace ct;

namespace {

constexpr char kShop[] =
    "member 2 BROWN title=MRS initial=K road=\"2 HIGH STREET\"\n"
    "member 12 ADAMS title=MR initial=J road=\"1 HIGH STREET\"\n"
    "film 11 \"ALIEN WORLDS\"\n"
    "film 12 \"BLUE LAGOON\"\n"
    "film 13 \"CITY LIGHTS\"\n"
    "stock 1 POPCORN\n";

// Where keys go: the focus of the window on top.
QWidget* Typing() {
  QWidget* modal = QApplication::activeModalWidget();
  return modal ? modal->focusWidget() : QApplication::focusWidget();
}

// The scanner: every key at once, Enter last.
void Scan(const QString& digits) {
  QTest::keyClicks(Typing(), digits);
  QTest::keyClick(Typing(), Qt::Key_Return);
}

// A hand: a key, then the next after a pause no scanner makes.
void TypeByHand(const QString& keys) {
  for (QChar key : keys) QTest::keyClicks(Typing(), QString(key), Qt::NoModifier, 80);
}

QString Text(const char* control) {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal) return "(no window)";
  if (auto* field = modal->findChild<QLineEdit*>(control)) return field->text();
  if (auto* text = modal->findChild<qt::TextBox*>(control)) return text->text();
  return "(no control)";
}

// The current member's first three places on hire.
QList<int> OnHire(const Shop& shop) {
  const auto& films = shop.members.current.onHireFilms;
  return {films[0], films[1], films[2]};
}

bool Ticked(const char* box) {
  auto* tick = QApplication::activeModalWidget()->findChild<QAbstractButton*>(box);
  return tick && tick->isChecked();
}

// Steps run in turn, each once the modal window it is for is the one up
// (named as the window names it: the dialog's resource, or EDITBOX for a
// question). A step that finds a different window fails the test.
class Operator {
 public:
  struct Step {
    QString window;
    std::function<void()> act;
  };
  explicit Operator(std::vector<Step> steps) : steps_(std::move(steps)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Next(); });
    timer_.start();
    started_.start();
  }
  bool Done() const { return next_ == steps_.size(); }
  QString Failure() const { return failure_; }

 private:
  void Next() {
    QWidget* modal = QApplication::activeModalWidget();
    // Keys that went astray leave a window waiting for ever: close it, failed.
    if (started_.elapsed() > 10000 && modal && next_ < steps_.size()) {
      if (failure_.isEmpty()) failure_ = QString("step %1 never came (%2 is up)").arg(next_).arg(modal->objectName());
      modal->close();
      return;
    }
    // A window takes keys once it is up and has the focus. The desktop gives
    // it back to a window when the one opened over it closes; the offscreen
    // platform leaves that to us.
    if (modal && modal->isVisible() && QApplication::activeWindow() != modal) QApplication::setActiveWindow(modal);
    if (pending_ || next_ >= steps_.size() || !modal || !modal->isVisible() || !modal->focusWidget()) return;
    // A step still at work on this window (waiting between keys) keeps it.
    if (std::find(working_.begin(), working_.end(), modal) != working_.end()) return;
    if (modal->objectName() != steps_[next_].window) {
      if (failure_.isEmpty()) failure_ = "expected " + steps_[next_].window + ", found " + modal->objectName();
      modal->close();
      return;
    }
    // Out of the timer's own call, which Qt does not repeat while it runs: a
    // step that opens a window goes on there with the next one.
    pending_ = true;
    QTimer::singleShot(0, [this, modal, act = steps_[next_++].act] {
      pending_ = false;
      working_.push_back(modal);
      act();
      working_.pop_back();
    });
  }
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  QTimer timer_;
  QElapsedTimer started_;
  bool pending_ = false;  // a step is on its way
  std::vector<QPointer<QWidget>> working_;  // the windows of the steps running, innermost last
  QString failure_;
};

}  // namespace

class ScannerTest : public QObject {
  Q_OBJECT
 private slots:
  void aRentalTakesTheMemberAndTheFilmsFromTheScanner() {
    test::StartedCounter t(kShop);
    QVERIFY(t.started);
    QString days, line1, line2, line3;
    Operator clerk({
        {"EDITBOX", [] { Scan("12"); }},  // "Rental member number / surname"
        {"806",
         [&] {
           days = Text("1211");
           Scan("11");  // in the RENTAL window itself: ITEM with the number
           line1 = Text("1820");
           QApplication::activeModalWidget()->findChild<QAbstractButton*>("2402")->click();  // ITEM: "Film number:"
         }},
        {"EDITBOX", [] { Scan("12"); }},
        {"806",
         [&] {
           line2 = Text("1821");
           // By hand, digits are the days and Enter finishes, once the
           // window that takes money has been open long enough to take it.
           if (auto* field = qobject_cast<QLineEdit*>(Typing())) field->selectAll();
           TypeByHand("5");
           line3 = Text("1822");
           days += " " + Text("1211");
           QTest::qWait(600);
           QTest::keyClick(Typing(), Qt::Key_Return);
         }},
    });
    t.window->Dispatch(command::kRent);
    QVERIFY2(clerk.Done(), qPrintable(clerk.Failure()));
    QCOMPARE(line1, QString("11, ALIEN WORLDS"));
    QCOMPARE(line2, QString("12, BLUE LAGOON"));
    QCOMPARE(line3, QString(""));
    QCOMPARE(days, QString("1 5"));  // the scans typed nothing into the Days box
    QCOMPARE(t.shop.members.current.number, 12);
    QCOMPARE(OnHire(t.shop), QList<int>({11, 12, 0}));
  }

  void aReturnTakesTheFilmAndTicksEachFilmScannedInTheBox() {
    test::StartedCounter t(kShop);
    QVERIFY(t.started);
    Operator renting({
        {"EDITBOX", [] { Scan("12"); }},
        {"806",
         [] {
           Scan("11");
           Scan("12");
           Scan("13");
           QTest::qWait(600);  // RENTAL takes money: Enter counts after its first half second
           QTest::keyClick(Typing(), Qt::Key_Return);
         }},
    });
    t.window->Dispatch(command::kRent);
    QVERIFY2(renting.Done(), qPrintable(renting.Failure()));

    bool askedOnly = false, secondTicked = false, thirdTicked = true;
    Operator returning({
        {"EDITBOX", [] { Scan("12"); }},  // "Return item number:"
        {"809",
         [&] {
           askedOnly = !Ticked("4000") && Ticked("4001") && !Ticked("4002");
           Scan("11");
           secondTicked = Ticked("4000") && Ticked("4001");
           thirdTicked = Ticked("4002");
           QTest::keyClick(Typing(), Qt::Key_Return);
         }},
    });
    t.window->Dispatch(command::kReturn);
    QVERIFY2(returning.Done(), qPrintable(returning.Failure()));
    QVERIFY(askedOnly);
    QVERIFY(secondTicked);
    QVERIFY(!thirdTicked);
    QCOMPARE(OnHire(t.shop), QList<int>({0, 0, 13}));
  }

  void findMemberAndFindFilmTakeTheRecordScanned() {
    test::StartedCounter t(kShop);
    QVERIFY(t.started);
    Operator members({
        {"EDITBOX", [] { TypeByHand("A"); QTest::keyClick(Typing(), Qt::Key_Return); }},  // "Member name:"
        {"804", [] { Scan("2"); }},  // FIND MEMBER shows ADAMS; the card scanned is BROWN's
    });
    t.window->Dispatch(command::kFindMember);
    QVERIFY2(members.Done(), qPrintable(members.Failure()));
    QCOMPARE(t.shop.members.current.number, 2);

    Operator films({
        {"EDITBOX", [] { TypeByHand("C"); QTest::keyClick(Typing(), Qt::Key_Return); }},  // "Film title:"
        {"805", [] { Scan("12"); }},
    });
    t.window->Dispatch(command::kFindFilm);
    QVERIFY2(films.Done(), qPrintable(films.Failure()));
    QCOMPARE(t.shop.films.current.number, 12);
    QCOMPARE(TextOf(t.shop.films.current.title), std::string_view("BLUE LAGOON"));
  }
};

QTEST_MAIN(ScannerTest)
#include "ScannerTest.moc"
