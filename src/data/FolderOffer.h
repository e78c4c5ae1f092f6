#pragma once
// A folder the operator named that is not there: asked "Create NAME?" before
// anything is written into it, rather than failing on the first file.

#include <filesystem>
#include <string_view>

namespace ct {

class Ui;

// True when `folder` is a folder now: there already, or made after Yes to
// "Create NAME?" (`shown` is the name as the operator typed it, UTF-8). A
// folder that cannot be made is reported under `caption`.
bool OfferToCreateFolder(Ui& ui, const std::filesystem::path& folder, std::string_view shown,
                         std::string_view caption);

}  // namespace ct
