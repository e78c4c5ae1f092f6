#pragma once
// Reading and saving "ct.cfg". Only these two touch the file; everything else
// changes the block in memory.

namespace ct {

struct Shop;
class Ui;

// Reads the file into shop.config. A short file is read as far as it goes and
// the rest of the block is zero. False (after "Data file: ct.cfg, not
// present.") when the file cannot be opened.
bool LoadConfigBlock(Shop& shop, Ui& ui);

// Who saves decides what a failure means: the routine saves (rental,
// settlement, backup, exit) report it and carry on, the file reset stops.
enum class ConfigSaver { Routine, FileReset };

// Replaces the file with shop.config. On failure the old file stays whole, the
// block in memory is unchanged and the saver's message is shown.
bool SaveConfigBlock(Shop& shop, Ui& ui, ConfigSaver saver = ConfigSaver::Routine);

}  // namespace ct
