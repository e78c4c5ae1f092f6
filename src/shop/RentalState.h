#pragma once
// The rental transaction in progress. It lives in the shop: the rental resets
// it at its start, the rental dialog, the item entry and the money decisions
// fill it, and the rental reads it when the dialog has closed.

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace ct {

// What ended the rental dialog besides OK and Cancel.
enum class CloseMode : std::int32_t {
  Open = 0,
  Settled = 2,   // through "Amend / Owe total"
  Finished = 4,  // by the clerk: Finish, Enter, or an empty film answer
};

inline constexpr int kHirePlaces = 10;
inline constexpr std::int32_t kEnteredMark = 4;  // the place's item was entered in this transaction

struct RentalState {
  std::array<std::int32_t, kHirePlaces> itemMarks{};
  int nextFreeSlot = 0;  // the place of onHireFilms the next item takes; 10 = full
  int itemsShownAtOpen = 0;
  int itemsEntered = 0;
  std::array<std::string, kHirePlaces> itemTexts;  // "%d, %s" in order of entry
  std::array<float, kHirePlaces> itemCharges{};    // what each entry added to the total, by place
  int hireDays = 1;
  bool dayReturn = false;
  // Kept from one transaction to the next; the start-up check sets "Anon",
  // which no typed total equals.
  std::string computedTotalText;
  std::string totalFieldText;  // the Total field when the dialog closed
  CloseMode closeMode = CloseMode::Open;
  float previousTotal = 0;  // what the films already on hire cost
  float owedBefore = 0;
  std::string paidText = " ";
  float paidAmount = 0;
  bool amendChoiceMade = false;
  std::string amendReason;
  std::string reasonText = " ";  // logged unless it begins with a space

  // A new transaction: everything but the last computed total and hire period,
  // which carry over as they stand.
  void Begin(bool isDayReturn) {
    const std::string lastComputed = std::move(computedTotalText);
    const int lastDays = hireDays;
    *this = RentalState{};
    computedTotalText = lastComputed;
    hireDays = lastDays;
    dayReturn = isDayReturn;
  }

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
