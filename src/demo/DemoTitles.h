#pragma once
// Made-up film titles in the manner of each shelf of the shop.

#include <string>

#include "demo/DemoRandom.h"

namespace ct::demo {

// The shelves in the order of the category codes: ADU COM DRA EDU HOR MUS SCI SPO THR.
enum class Shelf { Adult, Comedy, Drama, Education, Horror, Music, SciFi, Sport, Thriller };
inline constexpr int kShelves = 9;

// At most 34 characters, in capitals.
std::string FilmTitle(Shelf shelf, DemoRandom& random);

}  // namespace ct::demo
