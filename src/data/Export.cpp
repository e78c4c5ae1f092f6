#include "data/Export.h"
#include "shop/JournalCheckpoint.h"

#include <filesystem>
#include <optional>
#include <string>

#include "core/FileIo.h"
#include "data/ExportFile.h"
#include "data/ExportRecords.h"
#include "data/ShopFileGuard.h"
#include "platform/PromptDialog.h"
#include "platform/Ui.h"
#include "shop/Shop.h"

namespace ct {
namespace {

std::optional<std::filesystem::path> AskForTarget(Shop& shop, Ui& ui, std::string_view question,
                                                  std::string_view initial) {
  const std::optional<std::string> answer = PathPrompt(ui, question, initial);
  // An empty answer counts as a cancelled prompt.
  if (!answer || answer->empty()) return std::nullopt;
  // A name without a directory goes into the working directory, the data directory.
  return shop.dataDir / *answer;
}

}  // namespace

void Export(Shop& shop, Ui& ui) {
  const std::optional<std::filesystem::path> filmTarget =
      AskForTarget(shop, ui, "Enter the film file path/name:", "FILM.TXT");
  if (!filmTarget) return;
  const std::optional<std::filesystem::path> memberTarget =
      AskForTarget(shop, ui, "Enter the member file path/name:", "MEMBER.TXT");
  if (!memberTarget) return;
  for (const std::filesystem::path* target : {&*filmTarget, &*memberTarget})
    if (RefusedAsShopFile(shop, ui, *target)) return;
  // The export reads the files as they stand on disk.
  if (!CheckpointJournal(shop)) {
    ui.Message("Unable to open file.", "Problem", MessageButtons::Ok);
    return;
  }
  const bool films = ExportFile<FilmRecord>(shop, ui, shop.films, *filmTarget, {}, AppendFilmExport);
  const bool members = films && ExportFile<MemberRecord>(shop, ui, shop.members, *memberTarget, {}, AppendMemberExport);
  // The new names last once their directories are on disk: one sync each.
  const std::filesystem::path filmDirectory = filmTarget->parent_path(), memberDirectory = memberTarget->parent_path();
  if (films) SyncDirectory(filmDirectory);
  if (members && memberDirectory != filmDirectory) SyncDirectory(memberDirectory);
  if (members) ui.Message("Complete.", "File export", MessageButtons::Ok);
}

}  // namespace ct
