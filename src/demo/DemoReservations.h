#pragma once
// The demo shop's reservation book: a few films kept for members today and
// on the next days, one now and then further ahead.

#include <string>
#include <vector>

#include "demo/DemoRandom.h"

namespace ct::demo {

// The 30 records of "resn.dat". The texts are drawn from the two lists (as a
// clerk would write them); with either list empty the book stays empty.
std::string DemoReservationBook(const std::vector<std::string>& memberTexts, const std::vector<std::string>& filmTexts,
                                DemoRandom random);

}  // namespace ct::demo
