#pragma once
// A dialog described as data. Commands build one, the front end shows it (a real
// dialog in the window, script answers in the headless runner) and the command
// reads the fields back. Button handlers let a dialog work while it stays open.
//
// The window lays a dialog out by its `layout`, declared where the model is
// built (see DialogLayout.h); the script runner ignores it. For example:
//
//   dialog.AddText(1250, "Member", number, kNumberChars).Digits();  // at most 11 digits
//   dialog.AddField(1137, "Name", name, 29, true);
//   ...
//   dialog.layout.Rows("Member", {1250, 1251, 1252}, 2);  // label-and-field rows, two columns
//   dialog.layout.Table("Films", {"Item", "Hired", "Return"},
//                       {{1230, 1240, 4000}, {1231, 1241, 4001}});  // one row per film
//   dialog.layout.Rows({}, {1260}).Beside();              // to the right of the table
//   dialog.layout.focus = 1137;                           // where the clerk types first
//   dialog.layout.FocusAtFault(1137);                     // reopened after a refused check
//
// Give every field and text the most characters it can show (the record's
// width): the window sizes it from that, so the dialog's size never depends on
// what it shows. Every dialog is in the check of tests/gui/EveryDialogTest.cpp.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <deque>
#include <vector>

#include "platform/DialogLayout.h"

namespace ct {

class Ui;
struct DialogModel;

enum class ControlKind {
  Field,      // one-line entry field
  Text,       // read-only text
  CheckBox,
  Radio,      // one of the radio buttons sharing a group number
  MultiLine,  // multi-line entry field
  ListBox,    // read-only lines, one selectable
  Picture,    // a picture file drawn into a frame
  Icon,       // the program's icon
};

struct DialogControl {
  int id = 0;
  ControlKind kind = ControlKind::Field;
  std::string label;    // the caption shown beside or on the control
  std::string text;     // Latin-1 content of fields and texts; UTF-8 in a name field
  int maxChars = 0;     // entry fields take at most this many characters (0: no limit);
                        // read-only texts show at most this many (sizes them in the window);
                        // a list box is as wide as lines of this many
  bool capitals = false;  // the field turns letters into capitals while typing
  bool name = false;      // the field holds a file or directory name, spelt as the file system does (UTF-8)
  bool checked = false;   // check boxes and radio buttons
  int group = 0;          // radio group
  std::vector<std::string> items;  // list box lines
  int selected = -1;               // list box selection
  std::string pictureFile;         // Picture: file to draw ("" draws nothing)
  int x = 0, y = 0, width = 0, height = 0;  // Picture: the frame
  bool digits = false;  // shows numbers only, so the window sizes it by its widest digit
  bool visible = true;
  bool enabled = true;

  DialogControl& Digits() {
    digits = true;
    return *this;
  }
};

// What a button press does when it has a handler: stay open or close.
using ButtonHandler = std::function<void(DialogModel&, Ui&)>;
// What a number read by the barcode scanner does while the dialog waits: the
// digits, without the Enter that ended them.
using ScanHandler = std::function<void(DialogModel&, Ui&, std::string_view digits)>;

struct DialogButton {
  int id = 0;
  std::string label;
  bool isDefault = false;
  bool visible = true;
  ButtonHandler handler;  // none: the press closes the dialog with the button's id
};

struct DialogModel {
  static constexpr int kCancel = 2;  // Escape closes every dialog with this id

  int resourceId = 0;
  std::string caption;
  // Deques, so the references the Add functions return stay valid.
  std::deque<DialogControl> controls;
  std::deque<DialogButton> buttons;
  bool centred = false;     // centred serif text, as in the About box
  // A dialog whose OK or default button takes money: the window ignores Enter
  // for its first half second, so keys typed ahead cannot take a payment unseen.
  bool takesMoney = false;
  int closedWith = 0;       // the id the dialog closed with, 0 while open
  DialogLayout layout;      // how the window arranges the controls
  // None: the scanner's digits and Enter are typed as any keys are.
  ScanHandler scanned;

  DialogControl& AddField(int id, std::string label, std::string text, int maxChars, bool capitals);
  // A field for a file or directory name: the case typed, in UTF-8, at most maxChars bytes.
  DialogControl& AddNameField(int id, std::string label, std::string text, int maxChars);
  DialogControl& AddText(int id, std::string label, std::string text, int chars = 0);
  DialogControl& AddCheckBox(int id, std::string label, bool checked);
  DialogControl& AddRadio(int id, std::string label, int group, bool checked);
  DialogControl& AddMultiLine(int id, std::string label, std::string text, int maxChars);
  DialogControl& AddListBox(int id, std::vector<std::string> items, int selected);
  DialogControl& AddPicture(int id, std::string file, int x, int y, int width, int height);
  DialogControl& AddIcon(int id);
  DialogButton& AddButton(int id, std::string label, bool isDefault = false, ButtonHandler handler = {});

  DialogControl* Find(int id);
  const DialogControl* Find(int id) const;
  DialogButton* FindButton(int id);

  // The declared layout with every control it leaves out added in a last
  // section (all of them, in two columns when there are many, when nothing is
  // declared), and the controls in the order a clerk reads them.
  DialogLayout ShownLayout() const;
  std::vector<int> ReadingOrder() const;

  // Control access by id; an unknown id reads as empty and ignores writes.
  std::string_view Text(int id) const;
  void SetText(int id, std::string_view text);
  bool Checked(int id) const;
  void SetChecked(int id, bool checked);  // a radio button clears the others of its group
  // The id of the chosen radio button of a group, if any is chosen.
  std::optional<int> CheckedRadio(int group) const;

  // What typing into the field does: capitals where it makes them, cut to its
  // limit (a name on a whole character).
  static std::string Typed(const DialogControl& field, std::string_view typed);

  // Runs the button's handler, or closes the dialog with its id.
  void Press(int buttonId, Ui& ui);
  // Runs the scan handler; false when the dialog has none.
  bool Scan(std::string_view digits, Ui& ui);
  void Close(int id) { closedWith = id; }
  bool IsOpen() const { return closedWith == 0; }
};

}  // namespace ct
