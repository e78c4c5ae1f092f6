#pragma once
// The number question of every member and film lookup: a number is looked up
// in the index, an empty answer (or one that is no number) starts the name
// search with its find dialog.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Conversions.h"
#include "data/RecordStore.h"
#include "platform/PromptDialog.h"

namespace ct {

// The number of the record made current, or 0 when Cancel was pressed or
// nothing was found. show puts a record found by number into its full view.
template <class Record>
std::int32_t AskForRecord(Shop& shop, Ui& ui, RecordFile<Record>& file, std::string_view question, bool show,
                          std::string_view initial = "1") {
  const std::optional<std::string> answer = PromptDialog(ui, question, initial);
  if (!answer) return 0;
  return FindRecord(shop, ui, file, ParseDecimal(*answer), show);
}

}  // namespace ct
