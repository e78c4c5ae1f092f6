/*
 * Decides whether a path leads to one of the shop's files, first by name and directory, then by
 * file identity. The path is resolved beforehand, so links and relative parts are gone before
 * either test. RefusedAsShopFile puts that answer in front of the operator, and a true result
 * means the caller must not write.
 */
#include "data/ShopFileGuard.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

#include "core/FixedText.h"
#include "core/Journal.h"
#include "data/TypedPath.h"
#include "platform/Ui.h"
#include "records/ShopFiles.h"
#include "shop/Settings.h"
#include "shop/Shop.h"

namespace ct {
namespace {

constexpr const char* kShopFiles[] = {kMemberFile, kFilmFile,  kStockFile,       kConfigFile,   kReservationFile,
                                      kLogFile,    kOldLogFile, kMemberAlphaFile, kFilmAlphaFile};

std::string Lower(std::string text) {
  // Taking each byte as unsigned char keeps those above 127 from reaching tolower as negative
  // values, which it does not accept.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// m<number>.bmp
bool IsPictureName(const std::string& name) {
  // Six characters is the shortest match, m1.bmp; m.bmp has five and fails, so at least one digit
  // is certain. The name must already be in lower case.
  if (name.size() < 6 || name[0] != 'm' || name.compare(name.size() - 4, 4, ".bmp") != 0) return false;
  return std::all_of(name.begin() + 1, name.end() - 4, [](unsigned char c) { return std::isdigit(c); });
}

bool IsShopFileName(const std::string& name) {
  const std::string lower = Lower(name);
  if (lower == kSettingsFile || lower == kJournalFile || IsPictureName(lower)) return true;
  return std::any_of(std::begin(kShopFiles), std::end(kShopFiles), [&](const char* f) { return lower == f; });
}

}  // namespace

bool IsShopFile(const Shop& shop, const std::filesystem::path& file) {
  std::error_code ec;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(file, ec);
  if (ec) return false;
  // The name test needs no file on disk, so a shop file not yet made is recognised too.
  if (IsShopFileName(resolved.filename().string()) &&
      std::filesystem::equivalent(resolved.parent_path(), shop.dataDir, ec))
    return true;
  // A second name of one of them (a hard link) is the same file all the same.
  if (!std::filesystem::exists(resolved, ec)) return false;
  for (const char* name : kShopFiles)
    if (std::filesystem::equivalent(resolved, shop.File(name), ec)) return true;
  return false;
}

bool RefusedAsShopFile(const Shop& shop, Ui& ui, const std::filesystem::path& file) {
  if (!IsShopFile(shop, file)) return false;
  ui.Message(Format("%s is one of the shop's own files: export to another name.", ShownFileName(file).c_str()),
             "Problem", MessageButtons::Ok);
  return true;
}

}  // namespace ct
