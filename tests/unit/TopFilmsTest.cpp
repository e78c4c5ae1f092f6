// The top-films ranking: at most 100 films, the most rented first.

#include <gtest/gtest.h>

#include "takings/TopFilms.h"

using namespace ct;

namespace {

RankedFilm Film(std::int32_t number, std::int32_t count) {
  RankedFilm film;
  film.count = count;
  film.entry.number = number;
  return film;
}

std::vector<std::int32_t> Numbers(const std::vector<RankedFilm>& films) {
  std::vector<std::int32_t> numbers;
  for (const RankedFilm& f : films) numbers.push_back(f.entry.number);
  return numbers;
}

}  // namespace

TEST(TopFilms, KeepsTheHundredMostRentedOfMore) {
  TopFilmRanking ranking;
  // Film n was rented (n * 37) % 150 times: every count 0..149 once.
  for (int n = 1; n <= 150; ++n) ranking.Offer(Film(n, (n * 37) % 150));
  const std::vector<RankedFilm> sorted = ranking.Sorted();
  ASSERT_EQ(sorted.size(), 100u);
  for (std::size_t i = 0; i < sorted.size(); ++i) EXPECT_EQ(sorted[i].count, 149 - static_cast<int>(i));
}

TEST(TopFilms, AFullRankingReplacesOnlyTheFirstLeastRentedOnAGreaterCount) {
  TopFilmRanking ranking;
  for (int n = 1; n <= 100; ++n) ranking.Offer(Film(n, n == 10 || n == 20 ? 1 : 5));
  ranking.Offer(Film(200, 1));  // not more than the least: stays out
  ranking.Offer(Film(201, 2));  // replaces film 10, the first with 1
  const std::vector<std::int32_t> kept = Numbers(ranking.Sorted());
  EXPECT_EQ(std::count(kept.begin(), kept.end(), 200), 0);
  EXPECT_EQ(std::count(kept.begin(), kept.end(), 10), 0);
  EXPECT_EQ(std::count(kept.begin(), kept.end(), 20), 1);
  EXPECT_EQ(kept[98], 201);
  EXPECT_EQ(kept[99], 20);
}

TEST(TopFilms, EqualCountsStayAsTheExchangeSortLeavesThem) {
  TopFilmRanking ranking;
  for (auto [number, count] : {std::pair{1, 2}, {2, 5}, {3, 2}, {4, 5}, {5, 3}}) ranking.Offer(Film(number, count));
  // Place 1 takes film 4 from place 3 and film 1 goes there; place 2 then
  // takes film 5 and film 3 goes last: 1 before 3, though 3 came first.
  EXPECT_EQ(Numbers(ranking.Sorted()), (std::vector<std::int32_t>{2, 4, 5, 1, 3}));
}
