/*
 * Builds the model of a nine-field band dialog from the caller's caption, heading and texts, so
 * one layout serves several kinds of figure. It only describes the dialog; showing it and reading
 * the answers are left to the caller.
 */
#include "rental/ChargeBandDialog.h"

#include <utility>

#include "core/FixedText.h"

namespace ct {

DialogModel ChargeBandDialog(std::string caption, const std::array<std::string, 9>& texts, std::string heading) {
  DialogModel dialog;
  dialog.resourceId = charge_band_dialog::kResource;
  dialog.caption = std::move(caption);
  // The labels say "Band" in every mode, categories and counts included.
  for (int k = 1; k <= 9; ++k)
    dialog.AddField(ChargeBandField(k), Format("Band %d", k), texts[k - 1], charge_band_dialog::kFieldChars, true);
  // The row names the same field ids as the loop above, in band order; texts[0] belongs to band 1.
  dialog.layout.Rows(std::move(heading), {ChargeBandField(1), ChargeBandField(2), ChargeBandField(3),
                                          ChargeBandField(4), ChargeBandField(5), ChargeBandField(6),
                                          ChargeBandField(7), ChargeBandField(8), ChargeBandField(9)});
  dialog.AddButton(charge_band_dialog::kOk, "OK", true);
  dialog.AddButton(DialogModel::kCancel, "Cancel");
  return dialog;
}

}  // namespace ct
