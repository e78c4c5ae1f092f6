#pragma once
// The program's life cycle as both front ends drive it: start, the commands and
// keys that arrive while it runs, and the shutdown.

#include <string_view>

#include "shop/CommandNumbers.h"

namespace ct {

struct Shop;
class Ui;

// Keys of the main window.
enum class KeyName { F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
                     Tab, Left, Right, Up, Down, Enter, Space, Character };
struct Key {
  KeyName name = KeyName::Character;
  char character = 0;  // for KeyName::Character
};

// Starts the program; false when it must end at once (nothing is saved then).
bool StartProgram(Shop& shop, Ui& ui, std::string_view commandLine);
// True when the command's work exists in this build (the menu greys the rest).
bool IsCommandAvailable(int command);
// Runs the command from the menu, the toolbar or a large button; a number
// without work in this build does nothing.
void RunCommand(Shop& shop, Ui& ui, int command);
// A key of the main window: moves the frame or runs the key's command.
void HandleKey(Shop& shop, Ui& ui, Key key);
// Hot key identifiers 0 to 5: Ctrl+F, Ctrl+M, Ctrl+A, Ctrl+C, Ctrl+P, Ctrl+O.
// They act only while registered (after a good start-up).
void HandleHotKey(Shop& shop, Ui& ui, int hotKey);
// The operator confirmed entry `entry` of the toolbar's day list: the
// reservation entry for the day `entry` days from today.
void ChooseDay(Shop& shop, Ui& ui, int entry);
void Shutdown(Shop& shop, Ui& ui);

}  // namespace ct
