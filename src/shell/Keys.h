#pragma once
// The keys of the main window and the six hot keys. Which command each key
// runs is written in its command's row of the registry.

namespace ct {

struct Shop;
class Ui;

enum class KeyName { F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
                     Tab, Left, Right, Up, Down, Enter, Space, Character };
struct Key {
  KeyName name = KeyName::Character;
  char character = 0;  // for KeyName::Character

  friend constexpr bool operator==(Key a, Key b) {
    return a.name == b.name && (a.name != KeyName::Character || a.character == b.character);
  }
};

// The hot keys are Ctrl with these letters; identifier i is letter i.
inline constexpr char kHotKeyLetters[] = {'F', 'M', 'A', 'C', 'P', 'O'};
inline constexpr int kHotKeyCount = int(sizeof kHotKeyLetters);

// A key of the main window: moves the frame or runs the key's command.
void HandleKey(Shop& shop, Ui& ui, Key key);
// Hot key identifiers 0 to 5: Ctrl+F, Ctrl+M, Ctrl+A, Ctrl+C, Ctrl+P, Ctrl+O.
// They act only while registered (after a good start-up).
void HandleHotKey(Shop& shop, Ui& ui, int hotKey);

}  // namespace ct
