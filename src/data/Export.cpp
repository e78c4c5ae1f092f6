#include "data/Export.h"

#include <filesystem>
#include <optional>
#include <string>

#include "core/FileIo.h"
#include "core/FixedText.h"
#include "core/Latin1.h"
#include "core/StagedFile.h"
#include "data/ExportRecords.h"
#include "data/ShopFileGuard.h"
#include "platform/PromptDialog.h"
#include "platform/ProgressReport.h"
#include "platform/Ui.h"
#include "records/RecordIo.h"
#include "records/RecordKinds.h"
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
// replaced only once it is whole: in large pieces, synced once. The caller
// syncs the target's directory.
template <class Record, class Append>
bool ExportFile(Shop& shop, Ui& ui, const RecordFile<Record>& file, const std::filesystem::path& target,
                Append append) {
  const std::string name(RecordKind<Record>::kFileName);
  const std::string notPresent = Format("Data file: %s, not present.", name.c_str());
  // Every record is read, nearly always in file order.
  RecordReader reader(shop.File(name), RecordReader::Access::Streamed);
  if (!reader.IsOpen()) {
    ui.Message(notPresent, "Fatal error", MessageButtons::Ok);
    return false;
  }
  StagedFile out(target);
  if (!out.Open()) {
    ui.Message("Unable to open file.", "Problem", MessageButtons::Ok);
    return false;
  }
  const RecordIndex& index = file.index;
  std::string piece;
  piece.reserve(StagedFile::kBufferBytes + sizeof(Record));
  Record record;
  ProgressReport progress(ui, "Export: " + Latin1FromUtf8(target.filename().string()),
                          static_cast<long long>(index.pairs.size()));
  for (std::size_t i = FirstLivePosition(index); i < index.pairs.size(); ++i) {
    if (i % 4096 == 0) progress.Step(static_cast<long long>(i));
    // A record the file no longer holds: no export that looks complete but is not.
    if (!ReadRecordAt(reader, index.pairs[i].slot, record)) {
      ui.Message(notPresent, "Fatal error", MessageButtons::Ok);
      return false;
    }
    append(piece, record);
    if (piece.size() >= StagedFile::kBufferBytes) {
      out.Append(piece);
      piece.clear();
    }
  }
  if (!out.Append(piece) || !out.Finish() || !out.CommitReplacing()) {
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
                        Latin1FromUtf8(target->filename().string()).c_str()),
                 "Problem", MessageButtons::Ok);
      return;
    }
  }
  const bool films = ExportFile(shop, ui, shop.films, *filmTarget, AppendFilmExport);
  const bool members = films && ExportFile(shop, ui, shop.members, *memberTarget, AppendMemberExport);
  // The new names last once their directories are on disk: one sync each.
  const std::filesystem::path filmDirectory = filmTarget->parent_path(), memberDirectory = memberTarget->parent_path();
  if (films) SyncDirectory(filmDirectory);
  if (members && memberDirectory != filmDirectory) SyncDirectory(memberDirectory);
  if (members) ui.Message("Complete.", "File export", MessageButtons::Ok);
}

}  // namespace ct
