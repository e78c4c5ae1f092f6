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

// A refused detail with the field it is about, for the form to go back to.
enum class FilmDetail { Number, Title, ChargeBand };
struct FilmFault {
  std::string_view text;
  FilmDetail detail;
};
std::optional<FilmFault> FilmDetailsFault(const FilmRecord& film);

// Not on hire, nobody has hired it yet, no return date.
void PrepareNewFilm(FilmRecord& film);

}  // namespace ct
