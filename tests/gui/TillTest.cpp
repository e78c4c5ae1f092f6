// The till drawer through the window's serial port, against a real
// pseudo-terminal pair made by socat: the program's end stands where the
// drawer's port would be, and the test reads what arrives at the other end.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "platform/NoDevicesUi.h"
#include "shop/CarefulEntry.h"
#include "shop/Shop.h"
#include "takings/Till.h"
#include "ui/qt/QtUi.h"

using namespace ct;

namespace {

// Answers the till questions from a list and keeps the messages; the bytes go
// out through the window's Ui.
class TillClerk final : public NoDevicesUi {
 public:
  // Prompt takes these from the front, one per question, and an empty list makes it return
  // nullopt, so a test must queue exactly as many answers as the code will ask for.
  std::deque<std::string> answers;
  std::vector<std::string> messages;

  // Both texts are ignored, so order alone matches answers to questions: {"0", "7"} gives "0" to
  // the first question and "7" to the second.
  std::optional<std::string> Prompt(std::string_view, std::string_view) override {
    if (answers.empty()) return std::nullopt;
    std::string answer = answers.front();
    answers.pop_front();
    return answer;
  }
  // Only the text is kept, in order of arrival, so the tests can compare the whole list at once.
  Reply Message(std::string_view text, std::string_view, MessageButtons, MessageIcon) override {
    messages.emplace_back(text);
    return Reply::Ok;
  }
  int RunDialog(DialogModel&) override { return DialogModel::kCancel; }
  ListReply ShowListPage(const ListPage&) override { return ListReply::Cancel; }
  std::optional<int> Select(std::string_view, const std::vector<std::string>&) override { return std::nullopt; }
  // The one call handed on to the real window code; questions and messages stay in this class, so
  // no dialog waits for a user during the test.
  SerialResult SendSerialByte(std::string_view port, std::string_view device, std::uint8_t byte) override {
    return window.SendSerialByte(port, device, byte);
  }

  qt::QtUi window{nullptr};
};

}  // namespace

// Qt Test runs initTestCase once before the tests and cleanupTestCase after them, so the
// pseudo-terminal pair and the drawer descriptor are shared. Each test has to read the bytes it
// caused, or the next call of Received would find them.
class TillTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir;
  QProcess socat;
  int drawer = -1;  // the far end, where the drawer would listen
  FixedClock clock;

  QString Path(const char* name) const { return dir.filePath(name); }

  // Every byte that arrives within a second.
  QByteArray Received() {
    // The drawer was opened with O_NONBLOCK, so read returns at once when nothing is waiting and
    // the loop can watch the clock.
    QByteArray bytes;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 1000) {
      char buffer[16];
      const ssize_t n = ::read(drawer, buffer, sizeof buffer);
      if (n > 0) {
        bytes.append(buffer, n);
        continue;
      }
      // The first gap after some data ends the wait early; the full second passes only when
      // nothing arrives at all.
      if (!bytes.isEmpty()) break;
      QTest::qWait(20);
    }
    return bytes;
  }

  speed_t PortSpeed() {
    // Terminal settings belong to the device and not to a descriptor, so a fresh open sees the
    // speed the program left behind.
    const int fd = ::open(Path("com1").toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    termios settings{};
    ::tcgetattr(fd, &settings);
    ::close(fd);
    return cfgetospeed(&settings);
  }

 private slots:
  void initTestCase() {
    // A variable left in the tester's environment would take the place of the device named in the
    // settings.
    qunsetenv("CINETROVE_COM1");
    qunsetenv("CINETROVE_COM2");
    // Raw mode without echo passes control characters such as 0x07 through unchanged and keeps
    // them from coming back.
    socat.start("socat", {"pty,raw,echo=0,link=" + Path("com1"), "pty,raw,echo=0,link=" + Path("drawer")});
    QVERIFY2(socat.waitForStarted(5000), "socat is not installed");
    // A started process has not necessarily made its links yet, so both are waited for before
    // either is opened.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Path("com1")) && QFile::exists(Path("drawer")), 5000);
    drawer = ::open(Path("drawer").toLocal8Bit().constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    QVERIFY(drawer >= 0);
    // A drawer set up for 2400 baud must still find 2400 after the byte.
    const int fd = ::open(Path("com1").toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    termios settings{};
    QVERIFY(::tcgetattr(fd, &settings) == 0);
    cfsetispeed(&settings, B2400);
    cfsetospeed(&settings, B2400);
    QVERIFY(::tcsetattr(fd, TCSANOW, &settings) == 0);
    ::close(fd);
  }

  void cleanupTestCase() {
    if (drawer >= 0) ::close(drawer);
    socat.kill();
    socat.waitForFinished(2000);
  }

  void theCharacterArrivesAtTheDrawer() {
    Shop shop(dir.path().toStdString(), clock);
    shop.settings = Settings::Load(shop.File("cinetrove.ini"));
    QVERIFY(shop.settings.Set(kCom1Setting, Path("com1").toStdString()));
    TillClerk clerk;
    // The first answer is the port, counted from 0 for COM1, and the second is the character code.
    clerk.answers = {"0", "7"};
    SetTillParameters(shop, clerk);
    OpenTill(shop, clerk);
    QCOMPARE(Received(), QByteArray("\x07", 1));
    clerk.answers = {"0", "255"};
    SetTillParameters(shop, clerk);
    OpenTill(shop, clerk);
    QCOMPARE(Received(), QByteArray("\xFF", 1));
    QCOMPARE(clerk.messages, (std::vector<std::string>{"New values stored.", "New values stored."}));
    QCOMPARE(PortSpeed(), speed_t(B2400));
  }

  void charactersOutsideAByteAreRefused() {
    Shop shop(dir.path().toStdString(), clock);
    // A known value beforehand shows that a refused entry leaves it alone; 256 and -1 lie just
    // outside the range 0 to 255.
    shop.config.tillOpenChar = 7;
    TillClerk clerk;
    clerk.answers = {"0", "256", "0", "-1"};
    SetTillParameters(shop, clerk);
    SetTillParameters(shop, clerk);
    QCOMPARE(shop.config.tillOpenChar, 7);
    QCOMPARE(clerk.messages, (std::vector<std::string>{"Invalid value", "Invalid value"}));
  }

  void theEnvironmentNamesAnotherDevice() {
    Shop shop(dir.path().toStdString(), clock);
    shop.config.tillOpenChar = 0x42;
    // This path does not exist, so the byte can arrive only if the variable wins over the setting.
    shop.settings.Set(kCom1Setting, Path("nothing").toStdString());
    qputenv("CINETROVE_COM1", Path("com1").toLocal8Bit());
    TillClerk clerk;
    OpenTill(shop, clerk);
    // Cleared before the checks, because a failing QCOMPARE returns from the function and would
    // leave the variable set for the next test.
    qunsetenv("CINETROVE_COM1");
    QCOMPARE(Received(), QByteArray("\x42", 1));
    QVERIFY(clerk.messages.empty());
  }

  // Careful entry names the port and the device tried; without it the
  // message is the plain one.
  void aMissingDeviceCannotBeOpened() {
    Shop shop(dir.path().toStdString(), clock);
    shop.config.tillPort = 1;
    const std::string missing = Path("no-such-port").toStdString();
    shop.settings.Set(kCom2Setting, missing);
    TillClerk clerk;
    OpenTill(shop, clerk);
    // The first OpenTill ran without this setting, so the test also fixes the detailed message as
    // the default.
    shop.settings.Set(kCarefulEntrySetting, "0");
    OpenTill(shop, clerk);
    QCOMPARE(clerk.messages,
             (std::vector<std::string>{"Unable to open port COM2 (" + missing + ")", "Unable to open port"}));
  }
};

QTEST_MAIN(TillTest)
#include "TillTest.moc"
