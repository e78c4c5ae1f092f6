#include "shell/Keys.h"

#include <algorithm>
#include <iterator>

#include "lists/RecentFilmsList.h"
#include "members/AmendMember.h"
#include "rental/Rental.h"
#include "shell/LargeButtons.h"
#include "shell/Dispatch.h"
#include "shop/CommandNumbers.h"
#include "shop/Shop.h"
#include "takings/Till.h"

namespace ct {
namespace {

using KeyHandler = void (*)(Shop&, Ui&);

// A key runs a command, or its own work for the keys that have no command;
// a row with neither waits for its work to be built and does nothing.
struct KeyRow {
  Key key;
  int command = 0;
  KeyHandler run = nullptr;
  bool refusedWithPassword = false;
};

constexpr Key Char(char c) { return {KeyName::Character, c}; }

void DayReturnRental(Shop& shop, Ui& ui) { RunRental(shop, ui, true); }

constexpr KeyRow kKeys[] = {
    {{KeyName::F1}, command::kHelpContents},
    {{KeyName::F2}, command::kFindFilm},  // film search by title
    {{KeyName::F3}, command::kShowMember},  // member by number
    {{KeyName::F4}, command::kFindMember},  // member search by name
    {{KeyName::F5}, command::kShowFilm},  // film by number
    {{KeyName::F6}, 0, ShowRecentReturns},
    {{KeyName::F7}, 0, DayReturnRental},
    {{KeyName::F9}, 0, AmendCurrentMember},
    {{KeyName::F11}, command::kTakings, nullptr, true},  // the takings list
    {{KeyName::F12}, command::kStatus},                 // the status display refuses by itself
    {Char('+'), 0, OpenTill},
    {Char('1'), command::kRent},
    {Char('2'), command::kReturn},
    {Char('3'), command::kNewMember},
    {Char('4'), command::kAmendMember},
};

const KeyRow* Find(Key key) {
  const auto row = std::find_if(std::begin(kKeys), std::end(kKeys), [key](const KeyRow& r) {
    return r.key.name == key.name && (key.name != KeyName::Character || r.key.character == key.character);
  });
  return row == std::end(kKeys) ? nullptr : row;
}

// Identifiers 0 to 5: Ctrl+F, Ctrl+M, Ctrl+A, Ctrl+C, Ctrl+P, Ctrl+O.
constexpr int kHotKeyCommands[] = {command::kFilmsFromNumber, command::kMembersFromNumber, command::kAmendFilm, command::kOverdueLetter1, command::kPasswords, command::kMembersOverdue};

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
  const KeyRow* row = Find(key);
  if (!row || (row->refusedWithPassword && shop.passwordMode == PasswordMode::On)) return;
  if (row->command) {
    RunCommand(shop, ui, row->command);
  } else if (row->run) {
    row->run(shop, ui);
  }
}

void HandleHotKey(Shop& shop, Ui& ui, int hotKey) {
  if (!shop.hotKeysRegistered || hotKey < 0 || hotKey >= int(std::size(kHotKeyCommands))) return;
  RunCommand(shop, ui, kHotKeyCommands[hotKey]);
}

}  // namespace ct
