/*
 * Stores which serial port the cash drawer hangs on and which character opens it, and sends that
 * character on request. Both settings live in the shop's config block and are read afresh at each
 * opening, so a change counts from the next one. The port setting picks a name for messages and,
 * separately, the device to write to.
 */
#include "takings/Till.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/FixedText.h"
#include "platform/Ui.h"
#include "shop/CarefulEntry.h"
#include "shop/Shop.h"

namespace ct {
namespace {

void InvalidValue(Ui& ui) { ui.Message("Invalid value", "Problem", MessageButtons::Ok, MessageIcon::Warning); }

}  // namespace

const char* TillPortName(const Shop& shop) { return shop.config.tillPort == 1 ? "COM2" : "COM1"; }

std::string TillDevice(const Shop& shop) {
  const bool second = shop.config.tillPort == 1;
  // A variable that is set but empty counts as not set, so the settings file decides.
  if (const char* chosen = std::getenv(second ? "CINETROVE_COM2" : "CINETROVE_COM1"); chosen && *chosen) return chosen;
  return second ? shop.settings.Get(kCom2Setting, kCom2Default) : shop.settings.Get(kCom1Setting, kCom1Default);
}

void SetTillParameters(Shop& shop, Ui& ui) {
  ConfigBlock& config = shop.config;
  const EntryRules rules = EntryRulesOf(shop);
  const std::optional<std::int32_t> port =
      AskWholeNumber(ui, rules, Format("Serial port (Current: %d, 0=com1, 1=com2)", config.tillPort),
                     Format("%d", config.tillPort));
  if (!port) return;
  const std::int32_t portNumber = *port;
  if (portNumber != 0 && portNumber != 1) {
    InvalidValue(ui);
    return;
  }
  // The port is stored before the character is asked for: cancelling the second question, or
  // answering 300, still leaves the new port in force.
  config.tillPort = portNumber;
  const std::optional<std::int32_t> character =
      AskWholeNumber(ui, rules, Format("Open character (Current: %d, 0-255): ", config.tillOpenChar),
                     Format("%d", config.tillOpenChar));
  if (!character) return;
  const std::int32_t code = *character;
  if (code < 0 || code > 255) {
    InvalidValue(ui);
    return;
  }
  config.tillOpenChar = code;
  ui.Message("New values stored.", "Till parameters");
}

void OpenTill(Shop& shop, Ui& ui) {
  // A damaged block may hold any number; the drawer gets its low byte.
  const auto byte = static_cast<std::uint8_t>(shop.config.tillOpenChar & 0xFF);
  const std::string device = TillDevice(shop);
  // Careful entry names the port and the device tried, for the clerk to check
  // the cable or the settings file.
  const auto report = [&](std::string_view message) {
    if (CarefulEntry(shop))
      ui.Message(Format("%s %s (%s)", std::string(message).c_str(), TillPortName(shop), device.c_str()), "Problem");
    else
      ui.Message(message, "Problem");
  };
  switch (ui.SendSerialByte(TillPortName(shop), device, byte)) {
    case SerialResult::Sent: break;
    case SerialResult::OpenFailed: report("Unable to open port"); break;
    case SerialResult::WriteFailed: report("Unable write to port"); break;
  }
}

}  // namespace ct
