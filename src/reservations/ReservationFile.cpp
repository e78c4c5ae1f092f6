/*
 * Reads, saves, creates and shifts the reservation book, a file of fixed-size records placed by
 * day number. Callers work on one day at a time in shop.reservation: a read fills it and notes its
 * day, and a save writes it back to the position that day gives, so the read must come first.
 * Changes are handed to a ChangeUnit and committed.
 */
#include "reservations/ReservationFile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/FileIo.h"
#include "data/ChangeUnit.h"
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
  // This open only tests that the file can be written; the unit does the writing.
  if (!OpenFile(shop.File(kReservationFile), OpenMode::Write).status || !IsPosition(day)) return Problem(ui);
  ChangeUnit unit(shop, ui);
  unit.Write(kReservationFile, DayOffset(day),
             std::string_view(reinterpret_cast<const char*>(&shop.reservation), sizeof(ReservationDay)),
             kFileMessage, "Problem");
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
