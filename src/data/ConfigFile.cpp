#include "data/ConfigFile.h"

#include <cstdint>
#include <string_view>

#include "core/FileIo.h"
#include "data/ChangeUnit.h"
#include "data/HeldBytes.h"
#include "platform/Ui.h"
#include "shop/FailureLog.h"
#include "shop/Shop.h"
#include "records/ShopFiles.h"

namespace ct {
namespace {
constexpr const char* kNotPresent = "Data file: ct.cfg, not present.";

std::string_view BlockBytes(const ConfigBlock& block) {
  return std::string_view(reinterpret_cast<const char*>(&block), sizeof block);
}

// The block the file holds, when it holds exactly one: a command changes a
// few fields of it, and only those need writing. A file of another size is
// replaced, which gives it the block's size.
bool ReadHeldBlock(const Shop& shop, ConfigBlock& held) {
  const OpenedFile opened = OpenFile(shop.File(kConfigFile), OpenMode::Read);
  std::int64_t size = 0;
  if (!opened.status || !SizeOf(opened.file, size) || size != static_cast<std::int64_t>(sizeof held)) return false;
  return ReadHeldBytes(shop, opened.file, kConfigFile, 0, &held, sizeof held);
}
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
  const std::string_view bytes = BlockBytes(shop.config);
  ChangeUnit unit(shop, ui);
  ConfigBlock held;
  if (saver == ConfigSaver::FileReset)
    unit.Replace(kConfigFile, bytes, kNotPresent, "Fatal error");
  else if (ReadHeldBlock(shop, held))
    unit.WriteChanges(kConfigFile, 0, BlockBytes(held), bytes, "CT.CFG", "Problem");
  else
    unit.Replace(kConfigFile, bytes, "CT.CFG", "Problem");
  return unit.Commit();
}

}  // namespace ct
