#pragma once
// The shop's own name and address, kept in the settings file: on receipts
// and member cards.

#include <string_view>

namespace ct {

inline constexpr std::string_view kShopNameSetting = "shop_name";
inline constexpr std::string_view kShopAddressSetting = "shop_address";

}  // namespace ct
