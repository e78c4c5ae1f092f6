#include "data/DataCommands.h"

#include "data/Backup.h"
#include "data/Export.h"
#include "shop/CommandNumbers.h"

namespace ct {
namespace {

constexpr CommandRow kCommands[] = {
    {command::kBackup, Backup},
    {command::kExport, Export},
};

}  // namespace

CommandTable DataCommands() { return kCommands; }

}  // namespace ct
