#pragma once
// The print route kept in the settings file: with a PDF folder set, every
// print job becomes a PDF file in that folder instead of going to the system's
// default printer.

#include <filesystem>
#include <string>
#include <string_view>

namespace ct {

struct Shop;

inline constexpr std::string_view kPdfFolderKey = "pdf_folder";

// The folder as typed (a name in UTF-8), or "" for the system's default printer.
std::string PdfFolderText(const Shop& shop);
// The folder for the files, a relative one taken from the data directory;
// empty for the system's default printer.
std::filesystem::path PdfFolder(const Shop& shop);
// The folder a typed text names, in the same way.
std::filesystem::path PdfFolderOf(const Shop& shop, std::string_view text);

}  // namespace ct
