#pragma once
// The films the fixed views show (items on hire, recent rentals and returns),
// read by slot into records of their own: the current film stays as it was.

#include <cstdint>
#include <optional>
#include <vector>

#include "records/FilmRecord.h"

namespace ct {

struct Shop;
class Ui;

// The slot of a film number in the film index, or nothing.
std::optional<std::int32_t> FilmSlot(const Shop& shop, std::int32_t number);

// The records at these slots, film.dat opened once. Nothing when it cannot be
// opened or a record cannot be read; the message has been shown then.
std::optional<std::vector<FilmRecord>> ReadFilms(Shop& shop, Ui& ui, const std::vector<std::int32_t>& slots);

}  // namespace ct
