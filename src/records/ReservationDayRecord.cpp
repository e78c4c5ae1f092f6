/*
 * Reads over a freshly emptied day, so a short or failed read needs no error path.
 */
#include "records/ReservationDayRecord.h"

#include <cstdint>

namespace ct {

void ReadReservationRecord(const FileDescriptor& file, int day, ReservationDay& record) {
  record = EmptyReservationDay(day);
  std::size_t got = 0;
  ReadAt(file, static_cast<std::int64_t>(day) * static_cast<std::int64_t>(sizeof(ReservationDay)), &record,
         sizeof(ReservationDay), got);
  // The read may have replaced this with the stored value.
  record.day = day;
}

}  // namespace ct
