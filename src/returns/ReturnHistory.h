#pragma once
// What a film coming back changes besides its charge: the film is free again,
// and the member's and the shop's lists of returns take it as the newest.

#include <cstdint>
#include <string_view>

#include "records/ConfigBlock.h"
#include "records/FilmRecord.h"
#include "records/MemberRecord.h"

namespace ct {

// In the shop again: on hire to nobody, due back never.
void FreeFilm(FilmRecord& film);

bool HoldsFilm(const MemberRecord& member, std::int32_t film);
bool HoldsAnyFilm(const MemberRecord& member);

// The first place holding the film becomes free, the return is stamped, and the
// film is the newest of the member's last items.
void NoteMemberReturn(MemberRecord& member, std::int32_t film, std::string_view stamp);

// The newest of the shop's recent returns, and one more return today.
void NoteShopReturn(ConfigBlock& config, std::int32_t film);

}  // namespace ct
