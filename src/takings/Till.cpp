#include "takings/Till.h"

#include <cstdint>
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
  return shop.config.tillPort == 1 ? shop.settings.Get(kCom2Setting, kCom2Default)
                                   : shop.settings.Get(kCom1Setting, kCom1Default);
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
  switch (ui.SendSerialByte(TillPortName(shop), TillDevice(shop), byte)) {
    case SerialResult::Sent: break;
    case SerialResult::OpenFailed: ui.Message("Unable to open port", "Problem"); break;
    case SerialResult::WriteFailed: ui.Message("Unable write to port", "Problem"); break;
  }
}

}  // namespace ct
