#pragma once
// One record file written out for other programs: the live records in
// ascending number, each made into text, into a file replaced only once it
// is whole: written in large pieces, synced once. The caller syncs the
// target's directory, once for all the files it writes there. Failures show
// their message.

#include <filesystem>
#include <functional>
#include <string>

#include "records/RecordFile.h"

namespace ct {

struct Shop;
class Ui;

// `head` comes first (a heading line), then each record as `append` makes it.
template <class Record>
bool ExportFile(Shop& shop, Ui& ui, const RecordFile<Record>& file, const std::filesystem::path& target,
                std::string head, const std::function<void(std::string&, const Record&)>& append);

}  // namespace ct
