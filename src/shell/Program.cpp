#include "shell/Program.h"

#include "platform/Ui.h"
#include "shell/Prompts.h"
#include "shell/Shop.h"
#include "shell/TimeStamps.h"

namespace ct {

bool StartProgram(Shop& shop, Ui&, std::string_view commandLine) {
  shop.commandLine = std::string(commandLine);
  TimeStamp(shop);
  shop.startUpTime = shop.lastReading;
  return true;
}

bool IsCommandAvailable(int command) {
  switch (command) {
    case command::kExit:
    case command::kAbout:
      return true;
    default:
      return false;
  }
}

void RunCommand(Shop& shop, Ui& ui, int command) {
  switch (command) {
    case command::kExit:
      shop.endRequested = true;
      break;
    case command::kAbout:
      ShowAbout(ui);
      break;
    default:
      break;  // numbers without work in this build do nothing
  }
}

void HandleKey(Shop&, Ui&, Key) {}

void HandleHotKey(Shop& shop, Ui& ui, int hotKey) {
  static constexpr int kHotKeyCommands[6] = {1029, 1011, 1050, 1068, 1063, 1095};
  if (hotKey >= 0 && hotKey < 6) RunCommand(shop, ui, kHotKeyCommands[hotKey]);
}

void ChooseDay(Shop&, Ui&, int) {}

void Shutdown(Shop&, Ui&) {}

}  // namespace ct
