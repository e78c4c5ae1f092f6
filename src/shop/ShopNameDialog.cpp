/*
 * Builds a two-field dialog from the stored settings, runs it, and passes both texts on to be
 * saved when OK closes it. The ids that add the fields also read them back after the run, so the
 * two functions must use the same ones.
 */
#include "shop/ShopNameDialog.h"

#include <string>

#include "platform/Ui.h"
#include "shop/SettingChange.h"
#include "shop/Shop.h"
#include "shop/ShopNameSetting.h"

namespace ct {

namespace sn = shop_name_dialog;

DialogModel ShopNameDialog(const Shop& shop) {
  DialogModel dialog;
  dialog.resourceId = sn::kResource;
  dialog.caption = "Shop name and address";
  dialog.AddField(sn::kName, "Name", shop.settings.Get(kShopNameSetting), sn::kNameChars, false);
  dialog.AddField(sn::kAddress, "Address", shop.settings.Get(kShopAddressSetting), sn::kAddressChars, false);
  dialog.layout.Rows("On receipts and member cards", {sn::kName, sn::kAddress});
  dialog.layout.focus = sn::kName;
  dialog.AddButton(sn::kOk, "OK", true);
  dialog.AddButton(DialogModel::kCancel, "Cancel");
  return dialog;
}

void EditShopName(Shop& shop, Ui& ui) {
  DialogModel dialog = ShopNameDialog(shop);
  if (ui.RunDialog(dialog) != sn::kOk) return;
  // Both texts go in one call, changed or not; an emptied field is passed on as an empty string.
  SaveSettings(shop, ui, {{kShopNameSetting, std::string(dialog.Text(sn::kName))},
                          {kShopAddressSetting, std::string(dialog.Text(sn::kAddress))}});
}

}  // namespace ct
