#pragma once
// The program's life cycle as both front ends drive it: start, the commands and
// keys that arrive while it runs, and the shutdown.

#include <string_view>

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

// The command numbers the shell itself names.
namespace command {
constexpr int kExit = 1000;
constexpr int kAbout = 1061;
constexpr int kPrintSetup = 1064;
constexpr int kTransactionData = 1065;
constexpr int kAddReservation = 1085;  // the day list's, with its day
constexpr int kNewSearches = 1090;
constexpr int kMultiplyByDays = 1092;
constexpr int kReturnAll = 1093;
constexpr int kHelpContents = 1096;
constexpr int kUsingHelp = 1098;
// The four large buttons.
constexpr int kRent = 2408;
constexpr int kReturn = 2409;
constexpr int kNewMember = 2410;
constexpr int kAmendMember = 2413;
}  // namespace command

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
