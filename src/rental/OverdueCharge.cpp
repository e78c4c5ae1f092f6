#include "rental/OverdueCharge.h"

#include <cstdint>

namespace ct {

float OverdueCharge(const ConfigBlock& config, const FilmRecord& film, int days) {
  const std::int32_t band = film.chargeBand;
  if (band < 1 || band > ConfigBlock::kBands) return 0;
  // Wide enough for any price a damaged block may hold.
  const std::int64_t pence = static_cast<std::int64_t>(config.bandPrices[band - 1]) * days;
  return static_cast<float>(pence) / 100.0f;
}

}  // namespace ct
