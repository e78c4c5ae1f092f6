/*
 * Lists the data commands as a fixed table that pairs each command number with the function that
 * carries it out; DataCommands hands the table to the caller.
 */
#include "data/DataCommands.h"

#include "data/Backup.h"
#include "data/Export.h"
#include "data/LogPrint.h"
#include "shop/CommandNumbers.h"

namespace ct {
namespace {

// A new command needs its number and its handler here.
constexpr CommandRow kCommands[] = {
    {command::kBackup, Backup},
    {command::kExport, Export},
    {command::kPrintLogFromDay, PrintLogFromDay},
    {command::kPrintLogFile, PrintLogFile},
    {command::kPrintTodaysLog, PrintTodaysLog},
    {command::kPrintOldLog, PrintOldLog},
    {command::kPurgeLogs, PurgeLogFiles},
    {command::kAutomaticBackup, ToggleAutomaticBackup},
};

}  // namespace

CommandTable DataCommands() { return kCommands; }

}  // namespace ct
