#include "films/FilmCsv.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/FixedText.h"
#include "data/CsvCells.h"
#include "films/FilmChecks.h"
#include "films/FilmForm.h"
#include "shop/Shop.h"

namespace ct {
namespace {

using namespace film_form;

constexpr int kPreviewFields[] = {kNumber, kTitle, kCategory, kCertificate, kFormat, kChargeBand, kDatePurchased,
                                  kCost};
// A film has a category and a band and was bought on some day; the form
// starts them at DRA, 1 and today.
constexpr int kEmptyTakesBlank[] = {kCategory, kChargeBand, kDatePurchased};

// The British certificates, and none.
constexpr std::string_view kCertificates[] = {"", "U", "UC", "PG", "12", "15", "18", "E"};

std::optional<std::string> CellProblem(const FormField<FilmRecord>& field, std::string& text, int thisYear) {
  if (field.id == kDatePurchased) return DateCellProblem(field.label, text, thisYear, false);
  if (field.id == kLastHireDate) return StampCellProblem(field.label, text, thisYear);
  return std::nullopt;
}

// As the rentals count a film under a category: its three characters are the code's.
bool IsShopCategory(const Shop& shop, const FilmRecord& film) {
  if (TextOf(film.category).empty()) return false;
  return std::any_of(std::begin(shop.config.categoryCodes), std::end(shop.config.categoryCodes),
                     [&](const char (&code)[3]) { return std::memcmp(code, film.category, 3) == 0; });
}

std::optional<std::string> RecordProblem(const Shop& shop, const FilmRecord& film) {
  if (const auto problem = FilmDetailsProblem(film)) return std::string(*problem);
  if (!IsShopCategory(shop, film)) return std::string("Category: not one of the shop's nine");
  if (std::find(std::begin(kCertificates), std::end(kCertificates), TextOf(film.certificate)) ==
      std::end(kCertificates))
    return std::string("Certificate: not U, UC, PG, 12, 15, 18 or E");
  return std::nullopt;
}

}  // namespace

const RecordCsvKind<FilmRecord>& FilmCsv() {
  static const RecordCsvKind<FilmRecord> kind{
      "films", "Film", FilmFormFields(), kNumber, kPreviewFields,
      kEmptyTakesBlank, NewFilmFormText, CellProblem, RecordProblem, PrepareNewFilm};
  return kind;
}

void ImportFilmsCsv(Shop& shop, Ui& ui) { ImportCsv(shop, ui, shop.films, FilmCsv()); }
void ExportFilmsCsv(Shop& shop, Ui& ui) { ExportCsv(shop, ui, shop.films, FilmCsv()); }

}  // namespace ct
