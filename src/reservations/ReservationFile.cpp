#include "reservations/ReservationFile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/FileIo.h"
#include "data/ChangeUnit.h"
#include "data/HeldBytes.h"
#include "platform/Ui.h"
#include "records/ReservationDayRecord.h"
#include "shop/Shop.h"

namespace ct {
namespace {

constexpr const char* kFileMessage = "Data file: resn.dat.";

// Returns false so that a caller can report the trouble and fail in one statement.
bool Problem(Ui& ui) {
  ui.Message(kFileMessage, "Problem");
  return false;
}

bool IsPosition(int day) { return day >= 0 && day < kReservationRecords; }

std::vector<ReservationDay> EmptyBook() {
  std::vector<ReservationDay> book;
  for (int day = 0; day < kReservationRecords; ++day) book.push_back(EmptyReservationDay(day));
  return book;
}

std::int64_t DayOffset(int day) { return static_cast<std::int64_t>(day) * static_cast<std::int64_t>(sizeof(ReservationDay)); }

std::string_view DayBytes(const ReservationDay& day) {
  return std::string_view(reinterpret_cast<const char*>(&day), sizeof day);
}

std::string BookBytes(const std::vector<ReservationDay>& book) {
  return std::string(reinterpret_cast<const char*>(book.data()), sizeof(ReservationDay) * book.size());
}

}  // namespace

bool ReadReservationDay(Shop& shop, Ui& ui, int day) {
  // Opened for writing as well, as the book is only read to be changed.
  const OpenedFile opened = OpenFile(shop.File(kReservationFile), OpenMode::ReadWrite);
  if (!opened.status || !IsPosition(day)) return Problem(ui);
  ReadReservationRecord(opened.file, day, shop.reservation);
  // A change still being collected, or pending, is what the day holds.
  shop.journal.Overlay(kReservationFile, DayOffset(day), &shop.reservation, sizeof(ReservationDay));
  // Set after the overlay, which may replace the record's bytes; SaveReservationDay finds its
  // position from this.
  shop.reservation.day = day;
  return true;
}

bool SaveReservationDay(Shop& shop, Ui& ui) {
  const int day = shop.reservation.day;
  const OpenedFile opened = OpenFile(shop.File(kReservationFile), OpenMode::ReadWrite);
  if (!opened.status || !IsPosition(day)) return Problem(ui);
  ChangeUnit unit(shop, ui);
  const std::string_view after = DayBytes(shop.reservation);
  // A day is changed a few slots at a time: only what differs from the day
  // held goes to the journal, unless the file does not hold the whole day.
  ReservationDay held;
  if (ReadHeldBytes(shop, opened.file, kReservationFile, DayOffset(day), &held, sizeof held))
    unit.WriteChanges(kReservationFile, DayOffset(day), DayBytes(held), after, kFileMessage, "Problem");
  else
    unit.Write(kReservationFile, DayOffset(day), after, kFileMessage, "Problem");
  return unit.Commit();
}

bool CreateReservationFile(Shop& shop, Ui& ui) {
  shop.reservation = EmptyReservationDay(0);
  ChangeUnit unit(shop, ui);
  unit.Replace(kReservationFile, BookBytes(EmptyBook()), kFileMessage, "Problem");
  return unit.Commit();
}

bool RotateReservationDays(Shop& shop, Ui& ui, int daysElapsed) {
  // No day of the old book is still ahead, so a new one is made.
  if (daysElapsed >= kReservationDaysOffered) return CreateReservationFile(shop, ui);
  if (daysElapsed <= 0) return true;
  const OpenedFile opened = OpenFile(shop.File(kReservationFile), OpenMode::Read);
  if (!opened.status) return Problem(ui);
  // The days at the far end, and the two spare records, start empty.
  std::vector<ReservationDay> book = EmptyBook();
  // After 2 days, record 2 becomes day 0 and record 3 becomes day 1.
  for (int from = daysElapsed; from < kReservationDaysOffered; ++from) {
    ReadReservationRecord(opened.file, from, book[from - daysElapsed]);
    book[from - daysElapsed].day = from - daysElapsed;
  }
  ChangeUnit unit(shop, ui);
  unit.Replace(kReservationFile, BookBytes(book), kFileMessage, "Problem");
  if (!unit.Commit()) return false;
  // The buffer changes only once the new book is committed.
  shop.reservation = EmptyReservationDay(kReservationRecords - 1);  // the last day written
  return true;
}

}  // namespace ct
