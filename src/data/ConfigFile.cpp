#include "data/ConfigFile.h"

#include <string_view>

#include "core/FileIo.h"
#include "data/ChangeUnit.h"
#include "platform/Ui.h"
#include "shop/FailureLog.h"
#include "shop/Shop.h"
#include "records/ShopFiles.h"

namespace ct {
namespace {
constexpr const char* kNotPresent = "Data file: ct.cfg, not present.";
}  // namespace

bool LoadConfigBlock(Shop& shop, Ui& ui) {
  const OpenedFile opened = OpenFile(shop.File(kConfigFile), OpenMode::Read);
  if (!opened.status) {
    RecordFailure(shop, opened.status);
    ui.Message(kNotPresent, "Fatal error");
    return false;
  }
  shop.config = ConfigBlock{};
  // A short file fills what it holds; the rest of the block stays zero.
  std::size_t got = 0;
  ReadAt(opened.file, 0, &shop.config, sizeof(ConfigBlock), got);
  return true;
}

bool SaveConfigBlock(Shop& shop, Ui& ui, ConfigSaver saver) {
  const std::string_view bytes(reinterpret_cast<const char*>(&shop.config), sizeof(ConfigBlock));
  ChangeUnit unit(shop, ui);
  if (saver == ConfigSaver::FileReset)
    unit.Replace(kConfigFile, bytes, kNotPresent, "Fatal error");
  else
    unit.Replace(kConfigFile, bytes, "CT.CFG", "Problem");
  return unit.Commit();
}

}  // namespace ct
