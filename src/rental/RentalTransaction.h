#pragma once
// One rental at the counter, from the member found to the transaction
// completed or abandoned: the member as the transaction changes it, the items
// entered, and the money settled on the way. The rental dialog, the item
// entry and the money decisions work on it; none of it reaches a file, or the
// shop's current member, until the rental hands it over.

#include <array>
#include <cstdint>
#include <string>

#include "records/MemberRecord.h"

namespace ct {

// What ended the rental dialog besides OK and Cancel.
enum class CloseMode : std::int32_t {
  Open = 0,
  Settled = 2,   // through "Amend / Owe total"
  Finished = 4,  // by the clerk: Finish, Enter, or an empty film answer
};

inline constexpr int kHirePlaces = 10;
inline constexpr std::int32_t kEnteredMark = 4;  // the place's item was entered in this transaction

struct RentalTransaction {
  RentalTransaction(const MemberRecord& found, bool isDayReturn)
      : member(found), dayReturn(isDayReturn), owedBefore(found.owed) {}

  MemberRecord member;
  bool dayReturn;
  std::array<std::int32_t, kHirePlaces> itemMarks{};
  int nextFreeSlot = 0;  // the place of onHireFilms the next item takes; 10 = full
  int itemsShownAtOpen = 0;
  int itemsEntered = 0;
  std::array<std::string, kHirePlaces> itemTexts;  // "%d, %s" in order of entry
  std::array<float, kHirePlaces> itemCharges{};    // what each entry added to the total, by place
  int hireDays = 1;
  std::string computedTotalText;  // the total as item entry last showed it
  std::string totalFieldText;     // the Total field when the dialog closed
  CloseMode closeMode = CloseMode::Open;
  float previousTotal = 0;  // what the films already on hire cost
  float owedBefore;
  std::string paidText = " ";
  float paidAmount = 0;
  bool amendChoiceMade = false;
  std::string amendReason;
  std::string reasonText = " ";  // logged unless it begins with a space

  int EnteredCount() const {
    int count = 0;
    for (std::int32_t mark : itemMarks) count += mark == kEnteredMark;
    return count;
  }
  bool AnyItemMarked() const {
    for (std::int32_t mark : itemMarks)
      if (mark != 0) return true;
    return false;
  }
};

}  // namespace ct
