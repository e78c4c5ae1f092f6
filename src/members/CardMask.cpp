/*
 * Masks by position and keeps the length: 16 characters become 12 stars and the last four, while
 * four or fewer come back unchanged.
 */
#include "members/CardMask.h"

namespace ct {

std::string MaskedCard(std::string_view card) {
  constexpr std::size_t kShown = 4;
  std::string masked(card);
  if (masked.size() > kShown) masked.replace(0, masked.size() - kShown, masked.size() - kShown, '*');
  return masked;
}

}  // namespace ct
