#pragma once
// The cash drawer on a serial port, opened by one character.

#include <string>

namespace ct {

struct Shop;
class Ui;

// The keys of the settings file that place the two ports, and their defaults.
inline constexpr const char* kCom1Setting = "com1";
inline constexpr const char* kCom2Setting = "com2";
inline constexpr const char* kCom1Default = "/dev/ttyS0";
inline constexpr const char* kCom2Default = "/dev/ttyS1";

// Command 1072: the port (0 or 1) and the character (0 to 255).
void SetTillParameters(Shop& shop, Ui& ui);
// The "+" key: the character to the drawer's port.
void OpenTill(Shop& shop, Ui& ui);

// "COM2" when the port setting is 1, else "COM1", and its device: where
// CINETROVE_COM1 or CINETROVE_COM2 in the environment places it, else the
// settings file.
const char* TillPortName(const Shop& shop);
std::string TillDevice(const Shop& shop);

}  // namespace ct
