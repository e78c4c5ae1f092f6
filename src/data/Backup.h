#pragma once
// The backup: the six data files copied into a directory the operator names,
// each copy replacing the last one only once it is whole.

#include <string_view>

namespace ct {

struct Shop;
class Ui;

// The settings key of the directory the last backup went to, offered next time.
inline constexpr std::string_view kBackupDirectoryKey = "backup_directory";

void Backup(Shop& shop, Ui& ui);

}  // namespace ct
