#pragma once
// The lookup dialogs of members and films, which work alike: the full view of
// the current record, and the find dialog that shows each match of a name
// search with "Next", "OK" and "Cancel". What differs comes from Forms:
//
//   kFindDialog, kFindCaption, kNextButton   the find dialog's resource, caption, "Next"
//   File(shop)                                the record file
//   FullDialog(shop)                          the full view of the current record
//   ShowFound(dialog, record)                 puts a match into the find dialog's controls
//   FindLayout(dialog)                        declares how the window lays the find dialog out

#include <cstdint>
#include <string>

#include "core/Conversions.h"
#include "data/NameSearch.h"
#include "data/RecordStore.h"
#include "records/RecordFile.h"
#include "platform/DialogModel.h"
#include "platform/Ui.h"

namespace ct {

// Sets a read-only text, adding it on first use, so one function both builds
// a dialog and refills it with the next record.
inline void PutText(DialogModel& dialog, int id, std::string label, std::string text, int chars = 0,
                    bool digits = false) {
  if (DialogControl* control = dialog.Find(id))
    control->text = std::move(text);
  else
    dialog.AddText(id, std::move(label), std::move(text), chars).digits = digits;
}

// The find dialog showing `found`, its "Next" without a handler yet.
template <class Record, class Forms>
DialogModel FindDialog(const Record& found) {
  DialogModel dialog;
  dialog.resourceId = Forms::kFindDialog;
  dialog.caption = Forms::kFindCaption;
  Forms::ShowFound(dialog, found);
  dialog.AddButton(Forms::kNextButton, "Next");
  dialog.AddButton(1, "OK", true);
  dialog.AddButton(DialogModel::kCancel, "Cancel");
  Forms::FindLayout(dialog);
  return dialog;
}

template <class Record, class Forms>
class RecordLookupDialogs final : public LookupDialogs<Record> {
 public:
  void ShowRecord(Shop& shop, Ui& ui) override {
    DialogModel dialog = Forms::FullDialog(shop);
    ui.RunDialog(dialog);
  }

  std::int32_t ChooseMatch(Shop& shop, Ui& ui, NameSearch<Record>& search) override {
    RecordFile<Record>& file = Forms::File(shop);
    DialogModel dialog = FindDialog<Record, Forms>(file.current);
    // A number scanned while the dialog waits picks that record, as OK would
    // the one shown; a number not in use changes nothing.
    dialog.scanned = [&](DialogModel& find, Ui& asked, std::string_view digits) {
      const std::int32_t number = ParseDecimal(digits);
      if (number > 0 && FindRecord(shop, asked, file, number, false) > 0) find.Close(1);
    };
    dialog.FindButton(Forms::kNextButton)->handler = [&](DialogModel& find, Ui& asked) {
      // The end of the matches (or a failed read) has shown its message.
      if (search.Next(asked))
        Forms::ShowFound(find, file.current);
      else
        find.Close(DialogModel::kCancel);
    };
    return ui.RunDialog(dialog) == 1 ? file.current.number : 0;
  }
};

}  // namespace ct
