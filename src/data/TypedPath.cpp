/*
 * Joins typed names to the data directory, which an absolute path replaces, and turns file names
 * into Latin-1.
 */
#include "data/TypedPath.h"

#include "core/Latin1.h"
#include "shop/Shop.h"

namespace ct {

std::filesystem::path TypedPath(const Shop& shop, std::string_view typed) {
  return shop.dataDir / std::filesystem::path(typed);
}

std::string ShownFileName(const std::filesystem::path& path) { return Latin1FromUtf8(path.filename().string()); }

}  // namespace ct
