/*
 * Passes start and shutdown straight on to StartShop and ShutDownShop, adding nothing.
 */
#include "shell/Program.h"

#include "shell/StartUp.h"

namespace ct {

bool StartProgram(Shop& shop, Ui& ui, std::string_view commandLine) { return StartShop(shop, ui, commandLine); }

void Shutdown(Shop& shop, Ui& ui) { ShutDownShop(shop, ui); }

}  // namespace ct
