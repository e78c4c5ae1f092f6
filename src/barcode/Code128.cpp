/*
 * Turns text into bar widths by letting zint encode it in memory, then measuring the runs of equal
 * modules in the single row it gives.
 */
#include "barcode/Code128.h"

#include <zint.h>

#include <memory>

namespace ct {
namespace {

struct SymbolDeleter {
  void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

// zint keeps each row's modules packed eight to a byte, the first in the low bit.
bool ModuleIsDark(const zint_symbol& symbol, int column) {
  return (symbol.encoded_data[0][column >> 3] >> (column & 7)) & 1;
}

}  // namespace

std::optional<BarPattern> Code128(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
  if (!symbol) return std::nullopt;
  symbol->symbology = BARCODE_CODE128;
  // Results below ZINT_ERROR are warnings, and the symbol is still used.
  if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(text.data()), int(text.size())) >=
          ZINT_ERROR ||
      symbol->rows != 1 || symbol->width <= 0)
    return std::nullopt;
  BarPattern bars;
  // Modules 1101 give the runs 2, 1, 1; the last run is closed after the loop, since no change of
  // colour follows it.
  bool dark = true;
  int run = 0;
  for (int column = 0; column < symbol->width; ++column) {
    if (ModuleIsDark(*symbol, column) == dark) {
      ++run;
      continue;
    }
    bars.runs.push_back(run);
    dark = !dark;
    run = 1;
  }
  bars.runs.push_back(run);
  return bars;
}

}  // namespace ct
