#include "data/ExportRecords.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/FixedText.h"

namespace ct {
namespace {

// One record's line, made in place: each field the source text cut to its
// width, zero bytes after, and the line feed. The export makes hundreds of
// thousands of them, so no field is a string of its own.
template <std::size_t kSize>
class ExportLine {
 public:
  ExportLine() {
    std::memset(bytes_, 0, kSize);
    bytes_[kSize] = '\n';
  }
  // A field's text up to its first NUL, as TextOf reads it; the NUL found a
  // word at a time.
  template <std::size_t N>
  void Field(const char (&field)[N], std::size_t width) {
    std::size_t length = 0;
    for (; length + 8 <= N; length += 8) {
      std::uint64_t word;
      std::memcpy(&word, field + length, 8);
      constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F;
      const std::uint64_t nuls = ~(((word & kLow7) + kLow7) | word | kLow7);
      if (nuls != 0) {
        length += static_cast<std::size_t>(__builtin_ctzll(nuls)) / 8;
        Text({field, length}, width);
        return;
      }
    }
    while (length < N && field[length] != '\0') ++length;
    Text({field, length}, width);
  }
  void Text(std::string_view text, std::size_t width) {
    // An empty view may hold no pointer at all, which memcpy must not be given.
    if (!text.empty()) std::memcpy(bytes_ + at_, text.data(), std::min(text.size(), width));
    at_ += width;
  }
  // As "%d" writes it.
  void Number(std::int32_t number, std::size_t width) {
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    Text({digits, static_cast<std::size_t>(end - digits)}, width);
  }
  // As "%.2f" writes it. A float times 100 is exact in a double, and
  // rounding that to the nearest integer, ties to even, is the rounding of
  // printf; amounts too large for the cents to fit go to Format.
  void Money(float amount, std::size_t width) {
    const double cents = std::nearbyint(std::fabs(static_cast<double>(amount)) * 100.0);
    if (!(cents < 9e15)) {
      Text(Format("%.2f", amount), width);
      return;
    }
    const auto whole = static_cast<long long>(cents);
    char digits[24];
    char* at = digits;
    if (std::signbit(amount)) *at++ = '-';
    at = std::to_chars(at, digits + sizeof digits, whole / 100).ptr;
    *at++ = '.';
    *at++ = static_cast<char>('0' + whole % 100 / 10);
    *at++ = static_cast<char>('0' + whole % 10);
    Text({digits, static_cast<std::size_t>(at - digits)}, width);
  }
  void AppendTo(std::string& out) const { out.append(bytes_, kSize + 1); }

 private:
  char bytes_[kSize + 1];
  std::size_t at_ = 0;
};

}  // namespace

void AppendFilmExport(std::string& out, const FilmRecord& film) {
  ExportLine<kFilmExportSize> line;
  line.Number(film.number, 20);
  line.Field(film.title, 35);
  line.Field(film.category, 4);
  line.Field(film.certificate, 3);
  line.Field(film.supplier, 4);
  line.Field(film.format, 6);
  line.Number(film.chargeBand, 2);
  line.Field(film.datePurchased, 11);
  line.Money(film.cost, 10);
  line.Number(film.rentalCount, 6);
  line.AppendTo(out);
}

void AppendMemberExport(std::string& out, const MemberRecord& member) {
  ExportLine<kMemberExportSize> line;
  line.Number(member.number, 20);
  line.Field(member.title, 6);
  line.Field(member.initial, 8);
  line.Field(member.surname, 30);
  line.Field(member.road, 30);
  line.Field(member.area, 30);
  line.Field(member.town, 30);
  line.Field(member.postcode, 10);
  line.Field(member.telephone, 20);
  line.Number(member.category, 6);
  line.Field(member.comment, 30);
  line.Number(member.totalHired, 6);
  line.Field(member.dateOfBirth, 12);
  line.Field(member.joinDate, 12);
  // The date of the last rental: the stamp from its sixth character. "NEW"
  // (never rented) has none, and the field stays empty.
  const std::string_view lastUsed = TextOf(member.lastUsed);
  line.Text(lastUsed.size() > 5 ? lastUsed.substr(5) : std::string_view(), 16);
  line.Money(member.owed, 8);
  line.AppendTo(out);
}

}  // namespace ct
