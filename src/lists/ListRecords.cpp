/*
 * Gives the lists the shop's own member and film files by reference.
 */
#include "lists/ListRecords.h"

#include "shop/Shop.h"

namespace ct {

RecordFile<MemberRecord>& ListRecord<MemberRecord>::File(Shop& shop) { return shop.members; }
RecordFile<FilmRecord>& ListRecord<FilmRecord>::File(Shop& shop) { return shop.films; }

}  // namespace ct
