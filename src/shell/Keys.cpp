#include "shell/Keys.h"

#include "shell/CommandRegistry.h"
#include "shell/Dispatch.h"
#include "shell/LargeButtons.h"
#include "shop/Shop.h"

namespace ct {
namespace {

template <class Matches>
const CommandRow* FindRow(Matches matches) {
  for (const CommandRow& row : Commands())
    if (matches(row)) return &row;
  return nullptr;
}

}  // namespace

void HandleKey(Shop& shop, Ui& ui, Key key) {
  switch (key.name) {
    case KeyName::Tab:
    case KeyName::Left:
    case KeyName::Right:
    case KeyName::Up:
    case KeyName::Down:
      shop.selectedButton = MovedFrame(shop.selectedButton, key.name);
      return;
    case KeyName::Enter:
    case KeyName::Space:
      RunCommand(shop, ui, kLargeButtonCommands[shop.selectedButton]);
      return;
    default: break;
  }
  if (const CommandRow* row = FindRow([key](const CommandRow& r) { return r.key == key; }))
    RunCommand(shop, ui, *row);
}

void HandleHotKey(Shop& shop, Ui& ui, int hotKey) {
  if (!shop.hotKeysRegistered || hotKey < 0 || hotKey >= kHotKeyCount) return;
  const char letter = kHotKeyLetters[hotKey];
  if (const CommandRow* row = FindRow([letter](const CommandRow& r) { return r.hotKey == letter; }))
    RunCommand(shop, ui, *row);
}

}  // namespace ct
