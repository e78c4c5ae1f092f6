#include "shell/Passwords.h"

#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "core/FixedText.h"
#include "platform/PromptDialog.h"
#include "platform/Ui.h"
#include "print/DocumentNames.h"
#include "print/PrintJob.h"
#include "shop/Shop.h"

namespace ct {
namespace {

namespace pd = password_dialog;

constexpr std::string_view kTooShort = "Password must be at least 4 characters";

bool LongEnough(std::string_view text) { return text.size() >= pd::kPasswordChars; }

// The field's text, as much of it as a password holds.
std::string FieldPassword(const DialogModel& dialog) {
  return std::string(dialog.Text(pd::kPassword).substr(0, pd::kPasswordChars));
}

// Fills the field alone: after Jumble and then Cancel the old password still holds.
void Jumble(DialogModel& dialog, std::mt19937& random) {
  std::string letters;
  for (int i = 0; i < pd::kPasswordChars; ++i) letters += static_cast<char>('A' + random() % 26);
  dialog.SetText(pd::kPassword, letters);
}

// One page: the start-up date and the password, without a cancel box.
void PrintPassword(Shop& shop, Ui& ui, const DialogModel& dialog) {
  const std::string password = FieldPassword(dialog);
  if (!LongEnough(password)) {
    ui.Message(kTooShort, "Problem", MessageButtons::Ok);
    return;
  }
  const ClockReading& start = shop.startUpTime;
  SinglePageJob(
      ui, kListDocument,
      [&](PrintPage& page) {
        page.Device().DrawText(10, 2 * page.LineHeight(), Format("%d/%d/%d", start.day, start.month, start.year));
        page.Device().DrawText(10, 4 * page.LineHeight(), "Password: " + password);
      },
      JobName("Password"));
}

// While control is on the password is asked first; every answer given with
// OK counts as an attempt, a right one also as an entry.
bool PasswordGiven(Shop& shop, Ui& ui) {
  if (shop.passwordMode != PasswordMode::On) return true;
  const std::optional<std::string> answer = PromptDialog(ui, "Enter password");
  if (!answer) return false;
  ++shop.config.passwordAttempts;
  // The length is tested first because memcmp reads four characters of the answer.
  if (answer->size() < 4 || std::memcmp(answer->data(), shop.config.password, 4) != 0) return false;
  ++shop.config.passwordEntries;
  return true;
}

}  // namespace

bool PasswordControlKept(const Shop& shop) { return shop.settings.GetBool(kPasswordControlSetting, false); }

void PasswordControl(Shop& shop, Ui& ui) {
  std::mt19937 random(shop.randomSeed());
  if (!PasswordGiven(shop, ui)) return;

  const bool on = shop.passwordMode == PasswordMode::On;
  DialogModel dialog;
  dialog.resourceId = pd::kResource;
  dialog.caption = "PASSWORD CONTROL";
  // Small letters may be typed here, though the question turns them into capitals.
  dialog.AddField(pd::kPassword, "PASSWORD", std::string(TextOf(shop.config.password)), pd::kPasswordChars, false);
  dialog.AddCheckBox(pd::kOn, "ON", on);
  // PasswordGiven has already counted the answer that led here: with 6 attempts and 4 entries
  // before, a right answer shows 7 and 5.
  dialog.AddText(pd::kAttempts, "Attempts", Format("%d", shop.config.passwordAttempts), 11);
  dialog.AddText(pd::kEntries, "Entries", Format("%d", shop.config.passwordEntries), 11);
  // The handlers hold random and shop by reference, which works because RunDialog is called before
  // this function returns.
  dialog.AddButton(pd::kJumble, "Jumble", false, [&](DialogModel& d, Ui&) { Jumble(d, random); });
  dialog.AddButton(pd::kPrint, "Print", false, [&](DialogModel& d, Ui& u) { PrintPassword(shop, u, d); });
  dialog.AddButton(pd::kJumblePrint, "Jumble + Print", false, [&](DialogModel& d, Ui& u) {
    Jumble(d, random);
    PrintPassword(shop, u, d);
  });
  dialog.AddButton(pd::kOk, "OK", true, [&](DialogModel& d, Ui& u) {
    const std::string password = FieldPassword(d);
    if (!LongEnough(password)) {
      u.Message(kTooShort, "Problem", MessageButtons::Ok);
      // Returning without Close keeps the dialog open, with nothing stored yet.
      return;
    }
    // Copies exactly four characters and no terminator; the length check above guarantees that
    // many.
    std::memcpy(shop.config.password, password.data(), pd::kPasswordChars);
    shop.passwordMode = d.Checked(pd::kOn) ? PasswordMode::On : PasswordMode::Off;
    d.Close(pd::kOk);
  });
  dialog.AddButton(DialogModel::kCancel, "Cancel");
  dialog.layout.Rows({}, {pd::kPassword, pd::kOn});
  dialog.layout.Rows({}, {pd::kAttempts, pd::kEntries}).Beside();
  if (on) dialog.layout.focus = pd::kOn;
  if (ui.RunDialog(dialog) != pd::kOk) return;
  // The mode is already switched by now, so a failed save affects the next run and not this one.
  if (!shop.settings.SetBool(kPasswordControlSetting, shop.passwordMode == PasswordMode::On))
    ui.Message("Password control is set for this run but could not be saved in cinetrove.ini.", "Problem");
}

}  // namespace ct
