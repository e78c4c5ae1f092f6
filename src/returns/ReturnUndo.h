#pragma once
// The undo of the last return of the day. While the option is on, each return
// leaves in the settings file the records as they were before it and as it
// left them, and what it changed in the day's figures. "Undo last return" puts
// all of it back, as one unit, but only while nothing else has changed those
// records since.

#include <cstdint>
#include <string_view>
#include <vector>

#include "records/ConfigBlock.h"
#include "records/FilmRecord.h"
#include "records/MemberRecord.h"

namespace ct {

struct Shop;
class Ui;

inline constexpr std::string_view kUndoReturnSetting = "undo_return";

// What one return changed.
struct ReturnUndoState {
  MemberRecord memberBefore{}, memberAfter{};
  std::vector<FilmRecord> filmsBefore, filmsAfter;  // the same films in the same order
  float takingsBefore = 0, takingsAfter = 0;
  std::int32_t returnsBefore = 0, returnsAfter = 0;
  std::int32_t recentBefore[ConfigBlock::kRecentItems]{}, recentAfter[ConfigBlock::kRecentItems]{};
};

// The day figures before the return; the records are added as it goes.
ReturnUndoState BeginReturnUndo(const Shop& shop);
// Keeps the state for the undo once the return stands (the option on).
void KeepReturnUndo(Shop& shop, ReturnUndoState& state);

// A return that cannot be undone (a film freed on its own) ends the undo of
// the one before it.
void ForgetReturnUndo(Shop& shop);

// Members, "Undo last return".
void UndoLastReturn(Shop& shop, Ui& ui);

// Options, "Undo of returns": on and off (off at first).
void ToggleReturnUndo(Shop& shop, Ui& ui);

}  // namespace ct
