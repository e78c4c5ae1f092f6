#include "data/ExportRecords.h"

#include <string_view>

#include "core/FixedText.h"

namespace ct {
namespace {

// The text up to its end or the width, whichever comes first; zero bytes after.
void Field(std::string& out, std::string_view text, std::size_t width) {
  const std::size_t start = out.size();
  out.append(text.substr(0, width));
  out.resize(start + width, '\0');
}

}  // namespace

void AppendFilmExport(std::string& out, const FilmRecord& film) {
  Field(out, Format("%d", film.number), 20);
  Field(out, TextOf(film.title), 35);
  Field(out, TextOf(film.category), 4);
  Field(out, TextOf(film.certificate), 3);
  Field(out, TextOf(film.supplier), 4);
  Field(out, TextOf(film.format), 6);
  Field(out, Format("%d", film.chargeBand), 2);
  Field(out, TextOf(film.datePurchased), 11);
  Field(out, Format("%.2f", film.cost), 10);
  Field(out, Format("%d", film.rentalCount), 6);
  out.push_back('\n');
}

void AppendMemberExport(std::string& out, const MemberRecord& member) {
  Field(out, Format("%d", member.number), 20);
  Field(out, TextOf(member.title), 6);
  Field(out, TextOf(member.initial), 8);
  Field(out, TextOf(member.surname), 30);
  Field(out, TextOf(member.road), 30);
  Field(out, TextOf(member.area), 30);
  Field(out, TextOf(member.town), 30);
  Field(out, TextOf(member.postcode), 10);
  Field(out, TextOf(member.telephone), 20);
  Field(out, Format("%d", member.category), 6);
  Field(out, TextOf(member.comment), 30);
  Field(out, Format("%d", member.totalHired), 6);
  Field(out, TextOf(member.dateOfBirth), 12);
  Field(out, TextOf(member.joinDate), 12);
  // The date of the last rental: the stamp from its sixth character. "NEW"
  // (never rented) has none, and the field stays empty.
  const std::string_view lastUsed = TextOf(member.lastUsed);
  Field(out, lastUsed.size() > 5 ? lastUsed.substr(5) : std::string_view(), 16);
  Field(out, Format("%.2f", member.owed), 8);
  out.push_back('\n');
}

}  // namespace ct
