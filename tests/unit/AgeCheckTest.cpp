// The age check's pieces: the age a certificate names, dates of birth as typed,
// and whole years on the day of hire.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/BirthDate.h"
#include "rental/AgeCheck.h"

namespace ct {
namespace {

TEST(AgeCheck, CertificatesThatNameAnAge) {
  const struct {
    const char* certificate;
    std::optional<int> age;
  } cases[] = {{"12", 12}, {"12A", 12}, {"15", 15}, {"18", 18}, {"R18", 18}, {"PG", std::nullopt},
               {"U", std::nullopt}, {"", std::nullopt}, {"13", std::nullopt}, {"1", std::nullopt},
               {"180", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(CertificateAge(c.certificate), c.age) << c.certificate;
}

TEST(AgeCheck, DatesOfBirthAsTyped) {
  constexpr std::optional<CalendarDate> kNoDate;
  const struct {
    const char* text;
    std::optional<CalendarDate> date;
  } cases[] = {
      {"12/05/1960", CalendarDate{12, 5, 1960}}, {"7/3/1983", CalendarDate{7, 3, 1983}},
      {"07-03-1983", CalendarDate{7, 3, 1983}},  {"07.03.83", CalendarDate{7, 3, 1983}},
      {"07/03/98", CalendarDate{7, 3, 1998}},    {"07/03/99", CalendarDate{7, 3, 1899}},
      {" 1/1/2000 ", CalendarDate{1, 1, 2000}},  {"29/02/1984", CalendarDate{29, 2, 1984}},
      {"29/02/1900", kNoDate},                   {"31/04/1990", kNoDate},
      {"0/1/1990", kNoDate},                     {"1/13/1990", kNoDate},
      {"N/A", kNoDate},                          {"", kNoDate},
      {"12/05", kNoDate},                        {"12/05/196", kNoDate},
      {"12//1960", kNoDate},                     {"12/05/1960x", kNoDate},
      {"123/05/1960", kNoDate},
  };
  for (const auto& c : cases) {
    const std::optional<CalendarDate> date = ParseBirthDate(c.text, 1998);
    ASSERT_EQ(date.has_value(), c.date.has_value()) << c.text;
    if (!date) continue;
    EXPECT_EQ(date->day, c.date->day) << c.text;
    EXPECT_EQ(date->month, c.date->month) << c.text;
    EXPECT_EQ(date->year, c.date->year) << c.text;
  }
}

// What the member form takes as "no date of birth given" while the check is
// on; any other text must be a real date.
TEST(AgeCheck, NoDateOfBirthGiven) {
  for (const char* text : {"", "   ", "N/A", " N/A "}) EXPECT_TRUE(NoBirthDateGiven(text)) << '"' << text << '"';
  for (const char* text : {"NA", "N/A/", "45/45/45", "01/01/1980", "n/a"})
    EXPECT_FALSE(NoBirthDateGiven(text)) << text;
}

TEST(AgeCheck, WholeYearsOnTheDay) {
  EXPECT_EQ(AgeOn({8, 3, 1983}, {7, 3, 1998}), 14);  // a day short
  EXPECT_EQ(AgeOn({7, 3, 1983}, {7, 3, 1998}), 15);  // the birthday itself
  EXPECT_EQ(AgeOn({31, 12, 1980}, {1, 1, 1998}), 17);
  // Born on February 29: a year older on March 1 of other years.
  EXPECT_EQ(AgeOn({29, 2, 1980}, {28, 2, 1998}), 17);
  EXPECT_EQ(AgeOn({29, 2, 1980}, {1, 3, 1998}), 18);
  EXPECT_EQ(AgeOn({29, 2, 1980}, {29, 2, 1996}), 16);
}

}  // namespace
}  // namespace ct
