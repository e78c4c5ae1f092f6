#pragma once
// The shop's films, one after another in file order. A popular new title is
// bought in two or three copies, which follow each other with their own
// numbers; every film has a believable rental history behind it.

#include <cstdint>
#include <string>

#include "core/Clock.h"
#include "records/FilmRecord.h"
#include "demo/DemoRandom.h"
#include "demo/DemoTitles.h"
#include "demo/SlotLayout.h"

namespace ct::demo {

// The place of the film's category among the nine codes, -1 for none.
int CategoryIndex(const FilmRecord& film);

class FilmMaker {
 public:
  FilmMaker(DemoRandom random, const ClockReading& today, const SlotLayout& members);

  // The next film, bought at least `boughtDaysAgo` days ago (a film on hire
  // must have been in the shop when it went out).
  FilmRecord Next(std::int32_t number, int boughtDaysAgo = 0);

 private:
  struct Title {
    std::string title;
    Shelf shelf = Shelf::Drama;
    std::string certificate, supplier, actor, director, format;
    std::int32_t band = 1;
    int boughtDaysAgo = 0;
    float cost = 0;
    int weeklyRentals = 0;  // per hundred weeks
    int copiesLeft = 0;
  };
  void NewTitle();

  DemoRandom random_;
  ClockReading today_;
  const SlotLayout& members_;
  Title current_;
};

}  // namespace ct::demo
