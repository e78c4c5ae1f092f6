// A member or film file from a spreadsheet, as the import reads it before
// anything is stored: the plan, its preview and the refused rows' file. The
// refused file must read back as the rows it was made from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "core/Clock.h"
#include "core/Csv.h"
#include "films/FilmCsv.h"
#include "members/MemberCsv.h"
#include "shop/Shop.h"

namespace {

template <class Record>
void Plan(ct::Shop& shop, ct::Ui& ui, ct::RecordFile<Record>& file, const ct::RecordCsvKind<Record>& kind,
          std::string_view bytes) {
  const auto plan = ct::PlanCsvImport(shop, ui, file, kind, "fuzz.csv", shop.File("fuzz.csv"), bytes);
  if (!plan) return;
  ct::CsvImportPreview(*plan, kind);
  if (plan->accepted.size() + plan->refused.size() != static_cast<std::size_t>(plan->rowsRead)) std::abort();
  const std::string refused = ct::RefusedCsv(*plan);
  std::string_view text = refused;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  ct::CsvReader reader(text);
  ct::CsvRow row;
  if (!reader.Next(row)) std::abort();  // the headings
  for (const auto& expected : plan->refused) {
    if (!reader.Next(row) || row.unclosedQuote || row.cells.size() < expected.cells.size() + 1) std::abort();
    for (std::size_t i = 0; i < expected.cells.size(); ++i)
      if (row.cells[i] != expected.cells[i]) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& dir = ct::fuzz::ScratchDirectory();
  ct::FixedClock clock(ct::MakeReading(7, 3, 1998, 9, 5));
  ct::Shop shop(dir, clock);
  ct::fuzz::FirstAnswerUi ui;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Plan(shop, ui, shop.members, ct::MemberCsv(), bytes);
  Plan(shop, ui, shop.films, ct::FilmCsv(), bytes);
  return 0;
}
