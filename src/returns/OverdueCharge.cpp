#include "returns/OverdueCharge.h"

#include <cstdint>

#include "rental/Charges.h"

namespace ct {

float OverdueCharge(const ConfigBlock& config, const FilmRecord& film, int days) {
  // Wide enough for any price a damaged block may hold.
  const std::int64_t pence = static_cast<std::int64_t>(BandPrice(config, film.chargeBand)) * days;
  return static_cast<float>(pence) / 100.0f;
}

}  // namespace ct
