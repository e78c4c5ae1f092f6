/*
 * Turns a typed answer into a path the caller may write to. A cancelled prompt, an empty answer, a
 * refused shop file and a declined replacement all come back as nothing, so the caller simply
 * stops.
 */
#include "data/ExportTarget.h"

#include <string>
#include <system_error>

#include "core/FixedText.h"
#include "data/ShopFileGuard.h"
#include "data/TypedPath.h"
#include "platform/PromptDialog.h"
#include "platform/Ui.h"

namespace ct {

std::optional<std::filesystem::path> AskExportTarget(Shop& shop, Ui& ui, std::string_view question,
                                                     std::string_view initial, std::string_view caption) {
  const std::optional<std::string> answer = PathPrompt(ui, question, initial);
  if (!answer || answer->empty()) return std::nullopt;
  const std::filesystem::path target = TypedPath(shop, *answer);
  if (RefusedAsShopFile(shop, ui, target)) return std::nullopt;
  // With an error code, exists answers false instead of throwing, so a failed look asks no
  // question and the target is returned.
  std::error_code ec;
  if (std::filesystem::exists(target, ec) &&
      ui.Message(Format("%s is there already. Replace it?", ShownFileName(target).c_str()), caption,
                 MessageButtons::YesNo, MessageIcon::Question) != Reply::Yes)
    return std::nullopt;
  return target;
}

}  // namespace ct
