/*
 * Drives the shop program from a parsed script instead of a window. Runner walks the lines:
 * settings change the clock or the devices, and events call the same kind of entry points a user's
 * action would. The script's user interface is handed the same lines, cursor and devices, so
 * answers can be taken while an event is still running. A line that does not fit throws a
 * ScriptStop, which RunScript turns into a message and an exit status.
 */
#include "ui/script/ScriptRunner.h"

#include <iterator>
#include <optional>
#include <system_error>

#include "core/FileIo.h"
#include "core/Latin1.h"
#include "ui/script/Script.h"
#include "ui/script/ScriptUi.h"
#include "shell/Keys.h"
#include "shell/Dispatch.h"
#include "shell/StartUp.h"
#include "shell/DayList.h"
#include "shop/CommandNumbers.h"
#include "shop/Shop.h"

namespace ct::script {
namespace {

// Without a clock line the runner reads the system's time; a clock line fixes it.
class ScriptClock final : public Clock {
 public:
  void Set(ClockReading reading) { fixed_ = reading; }
  // A fixed time stands still until the next clock line changes it.
  ClockReading Now() const override { return fixed_ ? *fixed_ : system_.Now(); }

 private:
  std::optional<ClockReading> fixed_;
  SystemClock system_;
};

// Moves forward only; a start that fails goes straight from NotStarted to Ended.
enum class State { NotStarted, Running, Ended };

// Create it only once the data directory is the current one, since the shop is given that path.
// The callbacks hold this object's address, so it must stay where it was built.
class Runner {
 public:
  Runner(std::vector<Line> lines, std::filesystem::path scriptDir, std::ostream& out)
      : lines_(std::move(lines)),
        scriptDir_(std::move(scriptDir)),
        shop_(std::filesystem::current_path(), clock_),
        ui_(lines_, cursor_, out, devices_, [this](const Line& line) { ApplySetting(line); }) {
    shop_.pane.SetObserver(&ui_);
    // Seeded from the script's clock, so a script's jumbled passwords repeat.
    shop_.randomSeed = [this] {
      // Read when a seed is asked for, so earlier clock lines count. The factors leave room for
      // month 12, day 31 and the 1440 minutes of a day: 15/06/1999 10:30 gives 1197779670.
      const ClockReading at = clock_.Now();
      return static_cast<std::uint32_t>(((at.year * 13 + at.month) * 32 + at.day) * 1440 + at.hour * 60 + at.minute);
    };
  }

  void Run() {
    while (cursor_ < lines_.size()) {
      // Moved on before the line is acted upon, so that during an event the cursor already stands
      // at the line after it, where an answer would be.
      const Line& line = lines_[cursor_++];
      // Comes before the other tests, so after the end even a setting stops the run.
      if (state_ == State::Ended) Stop(line, "the program has ended; this line is left over");
      if (line.IsSetting()) {
        ApplySetting(line);
      } else if (line.IsAnswer()) {
        // Answers belong to an event in progress; one that gets here was not taken by any.
        Stop(line, "the program asks nothing for this answer");
      } else {
        Event(line);
      }
    }
    // A script that stops while the program runs ends it like a power failure.
  }

 private:
  [[noreturn]] void Stop(const Line& line, const std::string& why) {
    throw ScriptStop{kMismatch, "line " + std::to_string(line.number) + ": " + why};
  }

  // Called from the loop above and, through the callback given to the user interface, for settings
  // that stand among answers.
  void ApplySetting(const Line& line) {
    switch (line.kind) {
      case LineKind::Clock: clock_.Set(line.clock); break;
      case LineKind::NoPrinter: devices_.hasPrinter = false; break;
      case LineKind::Printer:
        devices_.hasPrinter = true;
        devices_.printerLineHeight = line.printerLineHeight;
        devices_.printerHeight = line.printerHeight;
        devices_.printerWidth = line.printerWidth;
        break;
      case LineKind::PrinterCancel:
        devices_.cancelOnPage = line.value;
        devices_.cancellablePages = 0;
        break;
      case LineKind::NoClipboard: devices_.clipboard.reset(); break;
      case LineKind::Clipboard: {
        std::string picture;
        // The path counts from the script's directory, not from the data directory. The picture is
        // read at once, and a failure stops the run.
        if (!ReadWholeFile(scriptDir_ / line.text, picture)) Stop(line, "cannot read the picture file " + line.text);
        devices_.clipboard = std::move(picture);
        break;
      }
      case LineKind::Serial: devices_.serialPorts[line.port] = line.text; break;
      default: break;
    }
  }

  void Event(const Line& line) {
    if (line.kind == LineKind::Start) {
      if (state_ != State::NotStarted) Stop(line, "the program is already running");
      state_ = StartShop(shop_, ui_, Latin1FromUtf8(line.text)) ? State::Running : State::Ended;
      return;
    }
    // Run has already turned away the ended state, so only a missing start gets here.
    if (state_ != State::Running) Stop(line, "the program has not been started");
    switch (line.kind) {
      case LineKind::Command: RunCommand(shop_, ui_, line.value); break;
      case LineKind::Key: HandleKey(shop_, ui_, line.key); break;
      case LineKind::HotKey: HandleHotKey(shop_, ui_, line.value); break;
      case LineKind::DayList: ChooseDay(shop_, ui_, line.value); break;
      case LineKind::Exit: RunCommand(shop_, ui_, command::kExit); break;
      default: break;
    }
    // Looked at after the event has returned, so the command that asked for the end finishes
    // before the shop is shut down.
    if (shop_.endRequested) {
      ShutDownShop(shop_, ui_);
      state_ = State::Ended;
    }
  }

  // Members are built in this order: the clock must come before the shop, and the lines, cursor
  // and devices before the user interface that is given them.
  std::vector<Line> lines_;
  std::filesystem::path scriptDir_;
  std::size_t cursor_ = 0;
  ScriptClock clock_;
  Devices devices_;
  Shop shop_;
  ScriptUi ui_;
  State state_ = State::NotStarted;
};

}  // namespace

int RunScript(const std::filesystem::path& dataDir, const std::filesystem::path& scriptFile, std::ostream& out,
              std::ostream& err) {
  std::string text;
  if (!ReadWholeFile(scriptFile, text)) {
    err << "cinetrove: cannot read the script " << scriptFile.string() << '\n';
    return kSyntaxError;
  }
  // The whole script is checked first, so a syntax error in its last line prevents even the first
  // from running.
  ParseResult parsed = ParseScript(text);
  if (parsed.error) {
    err << scriptFile.string() << ':' << parsed.error->line << ": " << parsed.error->message << '\n';
    return kSyntaxError;
  }
  std::error_code ec;
  // Made absolute before the directory changes below; a relative script path would otherwise point
  // into the data directory.
  const std::filesystem::path scriptDir = std::filesystem::absolute(scriptFile, ec).parent_path();
  std::filesystem::current_path(dataDir, ec);
  if (ec) {
    err << "cinetrove: cannot use the data directory " << dataDir.string() << ": " << ec.message() << '\n';
    return kSyntaxError;
  }
  Runner runner(std::move(parsed.lines), scriptDir, out);
  try {
    runner.Run();
  } catch (const ScriptStop& stop) {
    // Flushed first, so that the transcript comes before the message when both go to the same
    // terminal.
    out.flush();
    err << scriptFile.string() << ": " << stop.message << '\n';
    return stop.status;
  }
  out.flush();
  return kRanToEnd;
}

}  // namespace ct::script
