// The export's lines, made in place, against the same lines made field by
// field with snprintf: texts that fill their field or stop anywhere in it,
// numbers wider than their field, amounts that round either way, that are
// negative, zero with a sign, or too large or not numbers at all.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "core/FixedText.h"
#include "data/ExportRecords.h"
#include "support/RecordFixtures.h"

namespace ct {
namespace {

// Adds exactly width bytes whatever the text: a longer text is cut and a shorter one is filled
// with NULs. "42" in a field of 20 gives two digits and 18 NULs, while a text that fills its field
// has no NUL after it.
void Field(std::string& out, std::string_view text, std::size_t width) {
  const std::size_t start = out.size();
  out.append(text.substr(0, width));
  out.resize(start + width, '\0');
}

// The buffer has to hold the widest amount in full before Field cuts it: -3e38 with two decimals
// takes 43 characters.
std::string Printed(const char* format, double value) {
  char text[512];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The widths add up to 101, so with the newline each film line is 102 bytes, whatever the record
// holds.
std::string ExpectedFilm(const FilmRecord& f) {
  std::string out;
  Field(out, std::to_string(f.number), 20);
  Field(out, TextOf(f.title), 35);
  Field(out, TextOf(f.category), 4);
  Field(out, TextOf(f.certificate), 3);
  Field(out, TextOf(f.supplier), 4);
  Field(out, TextOf(f.format), 6);
  Field(out, std::to_string(f.chargeBand), 2);
  Field(out, TextOf(f.datePurchased), 11);
  Field(out, Printed("%.2f", f.cost), 10);
  Field(out, std::to_string(f.rentalCount), 6);
  return out + '\n';
}

// The widths add up to 274, and the newline makes 275. The order of the fields is part of the
// format, so a change here must match AppendMemberExport.
std::string ExpectedMember(const MemberRecord& m) {
  std::string out;
  Field(out, std::to_string(m.number), 20);
  for (const auto& [text, width] : {std::pair{TextOf(m.title), 6}, {TextOf(m.initial), 8}, {TextOf(m.surname), 30},
                                    {TextOf(m.road), 30}, {TextOf(m.area), 30}, {TextOf(m.town), 30},
                                    {TextOf(m.postcode), 10}, {TextOf(m.telephone), 20}})
    Field(out, text, static_cast<std::size_t>(width));
  Field(out, std::to_string(m.category), 6);
  Field(out, TextOf(m.comment), 30);
  Field(out, std::to_string(m.totalHired), 6);
  Field(out, TextOf(m.dateOfBirth), 12);
  Field(out, TextOf(m.joinDate), 12);
  const std::string_view used = TextOf(m.lastUsed);
  // The first five characters, the time, are dropped: "10:0007/03/1998" gives "07/03/1998". A text
  // of five or fewer, such as "NEW", leaves the field all NULs; the size check also keeps substr
  // from throwing on a short text.
  Field(out, used.size() > 5 ? used.substr(5) : std::string_view(), 16);
  Field(out, Printed("%.2f", m.owed), 8);
  return out + '\n';
}

TEST(ExportRecords, LinesAreWhatSnprintfFieldByFieldMakes) {
  // A fixed seed, so a failing index fails again on the next run.
  std::mt19937 random(25);
  std::uniform_real_distribution<float> money(-5000.0f, 5000.0f);
  // 0.125 and 0.375 lie exactly halfway between two pennies and show which way a tie goes, while
  // 2.675f and 1.005f are stored slightly below the value written. -0.004f rounds to zero but
  // keeps its sign.
  std::vector<float> amounts = {0.0f, -0.0f, 0.125f, 0.375f, 2.675f, 1.005f, -0.004f, 99.995f, 12345678.0f, 1e20f,
                                -3e38f, std::numeric_limits<float>::infinity(), std::nanf("")};
  for (int i = 0; i < 500; ++i) amounts.push_back(money(random));
  // Must be at least as long as each field copied from it whole below, since memcpy takes the
  // field's full size; the title alone needs 35 of these 44 characters.
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCDEFGH";
  for (std::size_t i = 0; i < amounts.size(); ++i) {
    SCOPED_TRACE(i);
    // A text stops after i % 37 characters, or fills the field when longer.
    const std::string text = letters.substr(0, i % 37);
    FilmRecord film = test::MakeFilm(i % 3 == 0 ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(i),
                                     "");
    std::memcpy(film.title, letters.data(), sizeof film.title);  // all 35, no NUL
    // Odd passes replace the full title with the shorter text, so both kinds of title are met.
    if (i % 2) SetText(film.title, text);
    SetText(film.category, text.substr(0, 3));
    SetText(film.supplier, text);
    SetText(film.datePurchased, text);
    // Too wide on purpose: -123 in two characters is cut to "-1", and 1234567 in the six of
    // rentalCount to "123456".
    film.chargeBand = i % 5 == 0 ? -123 : 4;
    film.rentalCount = i % 7 == 0 ? 1234567 : static_cast<std::int32_t>(i);
    film.cost = amounts[i];
    std::string line;
    AppendFilmExport(line, film);
    EXPECT_EQ(line, ExpectedFilm(film));

    // The first hundred passes give negative numbers, from -100 up to -1, and the next one gives
    // 0.
    MemberRecord member = test::MakeMember(static_cast<std::int32_t>(i) - 100, text);
    SetText(member.road, text);
    std::memcpy(member.town, letters.data(), sizeof member.town);
    SetText(member.telephone, text);
    SetText(member.lastUsed, i % 4 == 0 ? "NEW" : "10:0007/03/1998");
    member.category = i % 6 == 0 ? -1000000 : 1;
    member.owed = amounts[i];
    // The export adds to the end of the string, so the film's line has to go first.
    line.clear();
    AppendMemberExport(line, member);
    EXPECT_EQ(line, ExpectedMember(member));
  }
}

}  // namespace
}  // namespace ct
