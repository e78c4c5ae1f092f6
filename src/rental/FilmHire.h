#pragma once
// What one rented item does to its film record and to the day's and month's
// rental counts when the transaction is completed.

#include "records/ConfigBlock.h"
#include "records/FilmRecord.h"
#include "records/MemberRecord.h"

namespace ct {

// The film goes out to the member with the stamps of the member's place, earns
// its band price, and is counted by band (band 9 for a day return or a band
// outside 1..9) and by every category code equal to its category.
void RecordFilmHire(FilmRecord& film, ConfigBlock& config, const MemberRecord& member, int place, bool dayReturn);

}  // namespace ct
