#include "records/ReservationDayRecord.h"

namespace ct {

void ReadReservationRecord(std::istream& file, int day, ReservationDay& record) {
  record = EmptyReservationDay(day);
  file.clear();
  file.seekg(static_cast<std::streamoff>(day) * sizeof(ReservationDay));
  file.read(reinterpret_cast<char*>(&record), sizeof(ReservationDay));
  file.clear();
  record.day = day;
}

}  // namespace ct
