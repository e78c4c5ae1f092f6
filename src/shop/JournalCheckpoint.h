#pragma once
// The journal's checkpoint for the commands: before anything copies, renames
// or replaces the shop's files (the backup, the export, the file reset, the
// log's roll-over and purge), and at the orderly exit. The data files then
// hold on disk every unit the journal held, and the journal is empty, so that
// no record is replayed over a file that was moved or replaced since.

namespace ct {

struct Shop;

// False when the disk refused it (the cause goes to the diagnostics file);
// the journal then keeps its records and the caller shows its own message.
bool CheckpointJournal(Shop& shop);

}  // namespace ct
