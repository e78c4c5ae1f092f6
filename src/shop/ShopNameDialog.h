#pragma once
// The shop's name and address for receipts and member cards: Options, "Shop
// name and address ...", and the first receipt printed before they are set.

#include "platform/DialogModel.h"

namespace ct {

struct Shop;
class Ui;

namespace shop_name_dialog {
inline constexpr int kResource = 815;
inline constexpr int kName = 1501;
inline constexpr int kAddress = 1502;
inline constexpr int kOk = 1;
inline constexpr int kNameChars = 40;     // a receipt's line holds it with room
inline constexpr int kAddressChars = 66;  // the width of a receipt's film line
}  // namespace shop_name_dialog

// The two fields, filled with what cinetrove.ini holds.
DialogModel ShopNameDialog(const Shop& shop);

// Shows the dialog and saves both settings on OK.
void EditShopName(Shop& shop, Ui& ui);

}  // namespace ct
