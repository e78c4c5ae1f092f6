// Many counters have no printer: the PDF route keeps every printout usable.
// The choice lives in the settings file beside the data, so it holds from one
// run to the next.

#include "lists/PrintSetup.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "data/FolderOffer.h"
#include "platform/DialogModel.h"
#include "platform/Ui.h"
#include "shop/CarefulEntry.h"
#include "shop/PrintRouteSetting.h"
#include "shop/Shop.h"

namespace ct {
namespace {

constexpr int kPrintSetupDialog = 1064;
constexpr int kPrinterId = 3001;
constexpr int kPrinterRadioId = 3002;
constexpr int kPdfRadioId = 3003;
constexpr int kFolderId = 3004;
constexpr int kPropertiesId = 3005;
constexpr int kRouteGroup = 1;
constexpr int kOkId = 1;
constexpr int kFolderChars = 80;  // the window sizes the field from it
constexpr const char* kCaption = "Print setup";

// The error code keeps is_directory from throwing: a path that cannot be examined counts as no
// folder.
bool IsFolder(const std::filesystem::path& folder) {
  std::error_code error;
  return !folder.empty() && std::filesystem::is_directory(folder, error);
}

}  // namespace

void PrintSetup(Shop& shop, Ui& ui) {
  const std::string printer = ui.DefaultPrinterName();
  // The folder text is the whole setting: empty means the default printer, anything else PDF
  // files. Both radio buttons start from it.
  const std::string folder = PdfFolderText(shop);

  DialogModel dialog;
  dialog.resourceId = kPrintSetupDialog;
  dialog.caption = kCaption;
  dialog.AddText(kPrinterId, "Default printer", printer.empty() ? "none" : printer, 40);
  dialog.AddRadio(kPrinterRadioId, "Print on the default printer", kRouteGroup, folder.empty());
  dialog.AddRadio(kPdfRadioId, "Print to PDF files in a folder", kRouteGroup, !folder.empty());
  dialog.AddNameField(kFolderId, "Folder", folder, kFolderChars);
  // Only Close ends the dialog here, so each early return leaves it open with the entries kept and
  // the focus on the folder.
  dialog.AddButton(kOkId, "OK", true, [&shop](DialogModel& d, Ui& u) {
    const std::string typed(d.Text(kFolderId));
    // The folder is checked only for the PDF route; with the printer chosen, whatever stands in
    // the field is ignored.
    if (d.Checked(kPdfRadioId) && !IsFolder(PdfFolderOf(shop, typed))) {
      if (!CarefulEntry(shop)) {
        u.Message("The folder for the PDF files does not exist.", kCaption);
        d.layout.FocusAtFault(kFolderId);
        return;
      }
      // With careful entry a missing folder may be created on the spot. An empty text has nothing
      // to create and goes straight back to the field.
      if (typed.empty() || !OfferToCreateFolder(u, PdfFolderOf(shop, typed), typed, kCaption)) {
        d.layout.FocusAtFault(kFolderId);
        return;
      }
    }
    d.Close(kOkId);
  });
  dialog.AddButton(DialogModel::kCancel, "Cancel");
  dialog.AddButton(kPropertiesId, "Printer properties...", false, [](DialogModel&, Ui& u) { u.PrinterSetup(); });
  dialog.FindButton(kPropertiesId)->visible = !printer.empty();
  dialog.layout.Rows({}, {kPrinterId});
  dialog.layout.Rows({}, {kPrinterRadioId, kPdfRadioId, kFolderId});
  // Leaving by anything but OK changes no setting.
  if (ui.RunDialog(dialog) != kOkId) return;

  // Choosing the printer stores an empty text, so a folder used before is not remembered.
  const std::string chosen = dialog.Checked(kPdfRadioId) ? std::string(dialog.Text(kFolderId)) : std::string();
  // An unchanged choice is not written again.
  if (chosen == folder) return;
  if (!shop.settings.Set(kPdfFolderKey, chosen))
    ui.Message("The choice holds until the program ends: cinetrove.ini could not be written.", kCaption);
}

std::unique_ptr<PrintDevice> OfferPrintRoute(Shop& shop, Ui& ui) {
  if (!CarefulEntry(shop) || !PdfFolderText(shop).empty()) return nullptr;
  if (ui.Message("No printer is set up. Print to PDF files instead?", "Printing", MessageButtons::YesNo,
                 MessageIcon::Question) != Reply::Yes)
    return nullptr;
  PrintSetup(shop, ui);
  // The printer is asked for again however the setup was left, even by Cancel, so the result can
  // still be null.
  return ui.OpenDefaultPrinter();
}

}  // namespace ct
