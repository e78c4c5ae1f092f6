#pragma once
// Password control: while it is on, the sensitive commands are greyed and
// refused, and the password dialog asks for the password first.

#include <string_view>

namespace ct {

struct Shop;
class Ui;

// The key of the settings file that keeps control on across runs.
inline constexpr std::string_view kPasswordControlSetting = "password_control";

namespace password_dialog {
inline constexpr int kResource = 813;
inline constexpr int kPassword = 1292;
inline constexpr int kOn = 4010;
inline constexpr int kAttempts = 1600;
inline constexpr int kEntries = 1602;
inline constexpr int kJumble = 2405;
inline constexpr int kJumblePrint = 2406;
inline constexpr int kPrint = 2407;
inline constexpr int kOk = 1;
inline constexpr int kPasswordChars = 4;
}  // namespace password_dialog

// Command 1063 and Ctrl+P.
void PasswordControl(Shop& shop, Ui& ui);

// Whether the last run left control on.
bool PasswordControlKept(const Shop& shop);

}  // namespace ct
