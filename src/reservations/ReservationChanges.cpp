#include "reservations/ReservationChanges.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FixedText.h"
#include "data/ChangeUnit.h"
#include "platform/PromptDialog.h"
#include "platform/Ui.h"
#include "print/ReservationPrint.h"
#include "records/ReservationDay.h"
#include "reservations/DayDate.h"
#include "reservations/ReservationFile.h"
#include "reservations/SelectionList.h"
#include "shop/CarefulEntry.h"
#include "shop/Shop.h"

namespace ct {
namespace {

constexpr std::string_view kCaption = "Reservations";
constexpr std::size_t kLongestText = ReservationDay::kTextChars - 1;  // 29

// The day as changed becomes the current day and goes to the file together:
// a day the disk refuses leaves the day as read, and is not reported updated.
void SaveDay(Shop& shop, Ui& ui, const ReservationDay& changed) {
  ChangeUnit unit(shop, ui);
  shop.reservation = changed;
  if (SaveReservationDay(shop, ui) && unit.Commit()) ui.Message("Updated", kCaption);
}

// "30 characters" for a text that does not fit its 29; either button goes on.
bool TooLong(Ui& ui, const std::string& text) {
  if (text.size() <= kLongestText) return false;
  ui.Message("30 characters", "Input exceeds aloowed length", MessageButtons::OkCancel);
  return true;
}

int FirstFreeSlot(const ReservationDay& day) {
  int slot = 0;
  while (slot < ReservationDay::kSlots && day.slotState[slot] != ReservationDay::kFree) ++slot;
  return slot;
}

// The slot of the chosen line of the entry list (the lines are the occupied
// slots in slot order), or -1 for a choice that names none.
int ChosenSlot(const ReservationDay& day, int line) {
  for (int slot = 0; slot < ReservationDay::kSlots; ++slot)
    if (day.slotState[slot] == ReservationDay::kOccupied && line-- == 0) return slot;
  return -1;
}

// The entry list under `caption`; the slot chosen, or nothing (with the
// message when the choice names no reservation).
std::optional<int> ChooseEntry(Shop& shop, Ui& ui, std::string_view caption) {
  const std::vector<std::string> lines = SelectionLines(shop, ui, SelectionMode::Entry);
  const std::optional<int> line = ui.Select(caption, lines);
  if (!line) return std::nullopt;
  const int slot = ChosenSlot(shop.reservation, *line);
  if (slot < 0) {
    ui.Message("No reservations held", "Amend Reservation");
    return std::nullopt;
  }
  return slot;
}

// An amended text: nothing on Cancel or when it is too long.
std::optional<std::string> AskText(Ui& ui, std::string_view question, std::string_view initial) {
  std::optional<std::string> answer = PromptDialog(ui, question, initial);
  if (!answer || TooLong(ui, *answer)) return std::nullopt;
  return answer;
}

// Escape in the middle of an add: careful entry offers to keep the entries
// made so far. The one half typed in slot `halfTyped` goes either way, its
// slot left free and empty.
bool KeepEntered(Shop& shop, Ui& ui, ReservationDay& book, int entered, int halfTyped) {
  if (entered == 0 || !CarefulEntry(shop)) return false;
  const std::string question =
      Format("Keep the %d reservation%s entered?", entered, entered == 1 ? "" : "s");
  if (ui.Message(question, kCaption, MessageButtons::YesNo, MessageIcon::Question) != Reply::Yes) return false;
  SetText(book.memberText[halfTyped], "");
  SetText(book.filmText[halfTyped], "");
  return true;
}

}  // namespace

void AddReservations(Shop& shop, Ui& ui, int day) {
  if (!ReadReservationDay(shop, ui, day)) return;
  if (shop.reservation.count >= ReservationDay::kSlots) {
    ui.Message("Total reached", kCaption);
    return;
  }
  // The entries go into a copy: Cancel drops every entry of this add, and the
  // day stays as read, unless the clerk keeps them.
  ReservationDay book = shop.reservation;
  int entered = 0;
  for (;;) {
    const int slot = FirstFreeSlot(book);
    if (slot < ReservationDay::kSlots) {
      SetText(book.memberText[slot], "");
      const std::optional<std::string> member =
          PromptDialog(ui, Format("%d, Member details (Enter to finish):", slot + 1), "");
      if (!member) {
        if (KeepEntered(shop, ui, book, entered, slot)) break;
        return;
      }
      if (TooLong(ui, *member)) continue;
      SetText(book.memberText[slot], *member);
      if (member->empty()) break;
      SetText(book.filmText[slot], "");
      const std::optional<std::string> film = PromptDialog(ui, "Film:", "");
      if (!film) {
        if (KeepEntered(shop, ui, book, entered, slot)) break;
        return;
      }
      if (TooLong(ui, *film)) continue;
      SetText(book.filmText[slot], *film);
      book.slotState[slot] = ReservationDay::kOccupied;
      ++book.count;
      ++entered;
    }
    if (slot >= ReservationDay::kSlots - 1) {
      ui.Message("Total reached", kCaption);
      break;
    }
  }
  SaveDay(shop, ui, book);
}

std::optional<int> ChooseReservedDay(Shop& shop, Ui& ui) {
  const std::optional<int> day = SelectionList(shop, ui, SelectionMode::Day, "Select day:");
  if (!day || !ReadReservationDay(shop, ui, *day)) return std::nullopt;
  if (shop.reservation.count == 0) {
    ui.Message("No reservations recorded.", kCaption);
    return std::nullopt;
  }
  return day;
}

void AmendReservation(Shop& shop, Ui& ui) {
  if (!ChooseReservedDay(shop, ui)) return;
  const std::optional<int> slot = ChooseEntry(shop, ui, "Amend reservation");
  if (!slot) return;
  ReservationDay book = shop.reservation;
  const std::optional<std::string> member = AskText(ui, "Member details:", TextOf(book.memberText[*slot]));
  if (!member) return;
  const std::optional<std::string> film = AskText(ui, "Film:", TextOf(book.filmText[*slot]));
  if (!film) return;
  SetText(book.memberText[*slot], *member);
  SetText(book.filmText[*slot], *film);
  SaveDay(shop, ui, book);
}

void DeleteReservation(Shop& shop, Ui& ui) {
  if (!ChooseReservedDay(shop, ui)) return;
  const std::optional<int> slot = ChooseEntry(shop, ui, "Delete reservation");
  if (!slot) return;
  ReservationDay book = shop.reservation;
  // Closing up: every later reservation moves one slot down. The text entries
  // have a spare at the end, always empty, that the last slot takes.
  for (int j = *slot; j < ReservationDay::kSlots; ++j) {
    if (j + 1 < ReservationDay::kSlots) book.slotState[j] = book.slotState[j + 1];
    std::memcpy(book.memberText[j], book.memberText[j + 1], ReservationDay::kTextChars);
    std::memcpy(book.filmText[j], book.filmText[j + 1], ReservationDay::kTextChars);
  }
  book.slotState[ReservationDay::kSlots - 1] = ReservationDay::kFree;
  --book.count;
  SaveDay(shop, ui, book);
}

void PrintReservations(Shop& shop, Ui& ui) {
  const std::optional<int> day = ChooseReservedDay(shop, ui);
  if (!day) return;
  const CalendarDay date = DayDate(shop, *day);
  PrintReservationDay(ui, shop.reservation,
                      ReservationsTitle(date.weekday, date.day, date.month, date.year, shop.reservation.count));
}

}  // namespace ct
