#include "data/Export.h"

#include <filesystem>
#include <optional>
#include <string>

#include "core/AtomicFile.h"
#include "core/FixedText.h"
#include "data/ExportRecords.h"
#include "data/ShopFileGuard.h"
#include "platform/PromptDialog.h"
#include "platform/ProgressReport.h"
#include "platform/Ui.h"
#include "records/RecordIo.h"
#include "records/RecordKinds.h"
#include "shop/FailureLog.h"
#include "shop/Shop.h"

namespace ct {
namespace {

std::optional<std::filesystem::path> AskForTarget(Shop& shop, Ui& ui, std::string_view question,
                                                  std::string_view initial) {
  const std::optional<std::string> answer = PathPrompt(ui, question, initial);
  if (!answer || answer->empty()) return std::nullopt;
  // A name without a directory goes into the working directory, the data directory.
  return shop.dataDir / *answer;
}

// Writes the live records of `file` in ascending number to `target`, which is
// replaced only once it is whole.
template <class Record, class Append>
bool ExportFile(Shop& shop, Ui& ui, const RecordFile<Record>& file, const std::filesystem::path& target,
                Append append) {
  const std::string name(RecordKind<Record>::kFileName);
  const std::string notPresent = Format("Data file: %s, not present.", name.c_str());
  RecordReader reader(shop.File(name));
  if (!reader.IsOpen()) {
    RecordFailure(shop, reader.OpenStatus());
    ui.Message(notPresent, "Fatal error", MessageButtons::Ok);
    return false;
  }
  const RecordIndex& index = file.index;
  std::string text;
  text.reserve((index.pairs.size() - FirstLivePosition(index)) * (sizeof(Record) / 2));
  Record record;
  ProgressReport progress(ui, "Export: " + target.filename().string(), static_cast<long long>(index.pairs.size()));
  for (std::size_t i = FirstLivePosition(index); i < index.pairs.size(); ++i) {
    if (i % 4096 == 0) progress.Step(static_cast<long long>(i));
    // A record the file no longer holds: no export that looks complete but is not.
    if (!ReadRecordAt(reader, index.pairs[i].slot, record)) {
      ui.Message(notPresent, "Fatal error", MessageButtons::Ok);
      return false;
    }
    append(text, record);
  }
  if (const Status replaced = ReplaceFileAtomically(target, text); !replaced) {
    RecordFailure(shop, replaced);
    ui.Message("Unable to open file.", "Problem", MessageButtons::Ok);
    return false;
  }
  return true;
}

}  // namespace

void Export(Shop& shop, Ui& ui) {
  const std::optional<std::filesystem::path> filmTarget =
      AskForTarget(shop, ui, "Enter the film file path/name:", "FILM.TXT");
  if (!filmTarget) return;
  const std::optional<std::filesystem::path> memberTarget =
      AskForTarget(shop, ui, "Enter the member file path/name:", "MEMBER.TXT");
  if (!memberTarget) return;
  for (const std::filesystem::path* target : {&*filmTarget, &*memberTarget}) {
    if (IsShopFile(shop, *target)) {
      ui.Message(Format("%s is one of the shop's own files: export to another name.",
                        target->filename().string().c_str()),
                 "Problem", MessageButtons::Ok);
      return;
    }
  }
  if (!ExportFile(shop, ui, shop.films, *filmTarget, AppendFilmExport)) return;
  if (!ExportFile(shop, ui, shop.members, *memberTarget, AppendMemberExport)) return;
  ui.Message("Complete.", "File export", MessageButtons::Ok);
}

}  // namespace ct
