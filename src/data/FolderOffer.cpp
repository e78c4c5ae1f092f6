/*
 * Makes sure a folder is there before a caller writes into it, asking the operator first and
 * creating it only on Yes.
 */
#include "data/FolderOffer.h"

#include <string>
#include <system_error>

#include "core/FixedText.h"
#include "core/Folders.h"
#include "core/Latin1.h"
#include "platform/Ui.h"

namespace ct {

bool OfferToCreateFolder(Ui& ui, const std::filesystem::path& folder, std::string_view shown,
                         std::string_view caption) {
  // Given an error code, the test does not throw; a path that cannot be examined leads to the
  // question.
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return true;
  const std::string name = Latin1FromUtf8(shown);
  if (ui.Message(Format("Create %s?", name.c_str()), caption, MessageButtons::YesNo, MessageIcon::Question) !=
      Reply::Yes)
    return false;
  const Status made = CreateFolders(folder);
  if (made) return true;
  ui.Message(Format("The folder %s could not be created: %s.", name.c_str(), made.Reason().c_str()), caption,
             MessageButtons::Ok, MessageIcon::Warning);
  return false;
}

}  // namespace ct
