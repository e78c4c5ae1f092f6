#pragma once
// The checks a film's details must pass before the record is stored, and the
// fields a new film starts with.

#include <optional>
#include <string_view>

#include "records/FilmRecord.h"

namespace ct {

// The title and band checks, in this order; the message of the first that
// fails, or nothing. The number check differs between adding and amending.
std::optional<std::string_view> FilmDetailsProblem(const FilmRecord& film);

// Not on hire, nobody has hired it yet, no return date.
void PrepareNewFilm(FilmRecord& film);

}  // namespace ct
