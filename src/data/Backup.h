#pragma once
// The backup: the six data files copied into a directory the operator names,
// each copy replacing the last one only once it is whole.

#include <string_view>

namespace ct {

struct Shop;
class Ui;

// The settings key of the directory the last backup went to, offered next time.
inline constexpr std::string_view kBackupDirectoryKey = "backup_directory";

// When the last backup was made, "YYYY-MM-DD HH:MM", and whether the program
// makes one by itself at an orderly exit (on unless the shop switches it off).
inline constexpr std::string_view kLastBackupKey = "last_backup";
inline constexpr std::string_view kAutomaticBackupKey = "automatic_backup";

void Backup(Shop& shop, Ui& ui);

// At an orderly exit: the same backup into the directory of the last one when
// that was more than a day ago. A failure is reported and the exit goes on.
void AutomaticBackup(Shop& shop, Ui& ui);

// Options, "Automatic backup": on and off.
void ToggleAutomaticBackup(Shop& shop, Ui& ui);

}  // namespace ct
