#include "data/ConfigFile.h"

#include <fstream>
#include <string_view>

#include "core/AtomicFile.h"
#include "platform/Ui.h"
#include "shop/Shop.h"
#include "records/ShopFiles.h"

namespace ct {
namespace {
constexpr const char* kNotPresent = "Data file: ct.cfg, not present.";
}  // namespace

bool LoadConfigBlock(Shop& shop, Ui& ui) {
  std::ifstream in(shop.File(kConfigFile), std::ios::binary);
  if (!in) {
    ui.Message(kNotPresent, "Fatal error");
    return false;
  }
  shop.config = ConfigBlock{};
  in.read(reinterpret_cast<char*>(&shop.config), sizeof(ConfigBlock));
  return true;
}

bool SaveConfigBlock(Shop& shop, Ui& ui, ConfigSaver saver) {
  const std::string_view bytes(reinterpret_cast<const char*>(&shop.config), sizeof(ConfigBlock));
  if (ReplaceFileAtomically(shop.File(kConfigFile), bytes)) return true;
  if (saver == ConfigSaver::FileReset)
    ui.Message(kNotPresent, "Fatal error");
  else
    ui.Message("CT.CFG", "Problem");
  return false;
}

}  // namespace ct
