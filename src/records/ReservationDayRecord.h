#pragma once
// Reading one record of "resn.dat" from an open file; shared by the file
// operations and the day list, which reads the days in turn.

#include "core/FileIo.h"
#include "records/ReservationDay.h"
#include "records/ShopFiles.h"

namespace ct {


// Reads record `day` into `record`. What the file does not hold reads as
// empty, and the record's position is `day` whatever its stored field says, so
// a later save cannot land on another day.
void ReadReservationRecord(const FileDescriptor& file, int day, ReservationDay& record);

}  // namespace ct
