/*
 * Turns the stored text into the folder for PDF files.
 */
#include "shop/PrintRouteSetting.h"

#include "shop/Shop.h"

namespace ct {

std::string PdfFolderText(const Shop& shop) { return shop.settings.Get(kPdfFolderKey); }

std::filesystem::path PdfFolder(const Shop& shop) { return PdfFolderOf(shop, PdfFolderText(shop)); }

std::filesystem::path PdfFolderOf(const Shop& shop, std::string_view text) {
  // Must come before the join: the data directory joined with an empty path would name that
  // directory, not the default printer.
  if (text.empty()) return {};
  const std::filesystem::path folder(text);
  return folder.is_absolute() ? folder : shop.dataDir / folder;
}

}  // namespace ct
