#include "reservations/ReservationFile.h"

#include <fstream>
#include <string>
#include <vector>

#include "core/AtomicFile.h"
#include "platform/Ui.h"
#include "records/ReservationDayRecord.h"
#include "shop/Shop.h"

namespace ct {
namespace {

constexpr const char* kFileMessage = "Data file: resn.dat.";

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

std::string BookBytes(const std::vector<ReservationDay>& book) {
  return std::string(reinterpret_cast<const char*>(book.data()), sizeof(ReservationDay) * book.size());
}

}  // namespace

bool ReadReservationDay(Shop& shop, Ui& ui, int day) {
  std::fstream file(shop.File(kReservationFile), std::ios::in | std::ios::out | std::ios::binary);
  if (!file || !IsPosition(day)) return Problem(ui);
  ReadReservationRecord(file, day, shop.reservation);
  return true;
}

bool SaveReservationDay(Shop& shop, Ui& ui) {
  const int day = shop.reservation.day;
  std::fstream file(shop.File(kReservationFile), std::ios::in | std::ios::out | std::ios::binary);
  if (!file || !IsPosition(day)) return Problem(ui);
  file.seekp(static_cast<std::streamoff>(day) * sizeof(ReservationDay));
  file.write(reinterpret_cast<const char*>(&shop.reservation), sizeof(ReservationDay));
  file.close();
  return file ? true : Problem(ui);
}

bool CreateReservationFile(Shop& shop, Ui& ui) {
  shop.reservation = EmptyReservationDay(0);
  return ReplaceFileAtomically(shop.File(kReservationFile), BookBytes(EmptyBook())) ? true : Problem(ui);
}

bool RotateReservationDays(Shop& shop, Ui& ui, int daysElapsed) {
  if (daysElapsed >= kReservationDaysOffered) return CreateReservationFile(shop, ui);
  if (daysElapsed <= 0) return true;
  std::ifstream file(shop.File(kReservationFile), std::ios::binary);
  if (!file) return Problem(ui);
  // The days at the far end, and the two spare records, start empty.
  std::vector<ReservationDay> book = EmptyBook();
  for (int from = daysElapsed; from < kReservationDaysOffered; ++from) {
    ReadReservationRecord(file, from, book[from - daysElapsed]);
    book[from - daysElapsed].day = from - daysElapsed;
  }
  file.close();
  if (!ReplaceFileAtomically(shop.File(kReservationFile), BookBytes(book))) return Problem(ui);
  shop.reservation = EmptyReservationDay(kReservationRecords - 1);  // the last day written
  return true;
}

}  // namespace ct
