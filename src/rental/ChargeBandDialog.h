#pragma once
// Dialog 812, "FILM CHARGE BANDS": nine labelled fields, one per charge band or
// category code. The band and category settings edit in it, and the rental
// counts by band and by category are shown in it.

#include <array>
#include <string>

#include "platform/DialogModel.h"

namespace ct {

namespace charge_band_dialog {
constexpr int kResource = 812;
constexpr int kFirstField = 1282;  // field k (1..9) is 1281 + k
constexpr int kFieldChars = 9;
constexpr int kOk = 1;
}  // namespace charge_band_dialog

inline constexpr int ChargeBandField(int k) { return charge_band_dialog::kFirstField - 1 + k; }

// The dialog with its caption replaced and field k showing texts[k - 1],
// under `heading` in the window.
DialogModel ChargeBandDialog(std::string caption, const std::array<std::string, 9>& texts, std::string heading = {});

}  // namespace ct
