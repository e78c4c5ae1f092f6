/*
 * Builds a dialog as lists of controls and buttons, then serves reads, writes, presses and scans
 * by id. The Add functions fill the lists, and the text of entry fields passes through Typed on
 * the way in, so it meets the same limits as typing. Lookups go in the order of adding, so the
 * first control or button with an id wins. Press and Scan run handlers on the model itself, which
 * counts as open until Close records an id other than 0.
 */
#include "platform/DialogModel.h"

#include <set>

#include "core/Latin1.h"

namespace ct {

namespace {
DialogControl& Add(std::deque<DialogControl>& controls, DialogControl control) {
  controls.push_back(std::move(control));
  return controls.back();
}

DialogControl Control(int id, ControlKind kind, std::string label = {}) {
  DialogControl control;
  control.id = id;
  control.kind = kind;
  control.label = std::move(label);
  return control;
}
}  // namespace

DialogControl& DialogModel::AddField(int id, std::string label, std::string text, int maxChars,
                                     bool capitals) {
  DialogControl c = Control(id, ControlKind::Field, std::move(label));
  c.maxChars = maxChars;
  c.capitals = capitals;
  // Typed reads the limit and the capitals flag from the control, so both must be set before this
  // call. With a limit of 3 and capitals on, "abcd" is stored as "ABC".
  c.text = Typed(c, text);
  return Add(controls, std::move(c));
}

DialogControl& DialogModel::AddNameField(int id, std::string label, std::string text, int maxChars) {
  DialogControl c = Control(id, ControlKind::Field, std::move(label));
  c.maxChars = maxChars;
  c.name = true;
  c.text = Typed(c, text);
  return Add(controls, std::move(c));
}

DialogControl& DialogModel::AddText(int id, std::string label, std::string text, int chars) {
  DialogControl c = Control(id, ControlKind::Text, std::move(label));
  c.text = std::move(text);
  // This is only a width for the window: the text is stored whole even when it is longer.
  c.maxChars = chars;
  return Add(controls, std::move(c));
}

DialogControl& DialogModel::AddCheckBox(int id, std::string label, bool checked) {
  DialogControl c = Control(id, ControlKind::CheckBox, std::move(label));
  c.checked = checked;
  return Add(controls, std::move(c));
}

DialogControl& DialogModel::AddListBox(int id, std::vector<std::string> items, int selected) {
  DialogControl c = Control(id, ControlKind::ListBox);
  c.items = std::move(items);
  c.selected = selected;
  return Add(controls, std::move(c));
}

DialogControl& DialogModel::AddRadio(int id, std::string label, int group, bool checked) {
  DialogControl c = Control(id, ControlKind::Radio, std::move(label));
  c.checked = checked;
  c.group = group;
  return Add(controls, std::move(c));
}

DialogControl& DialogModel::AddMultiLine(int id, std::string label, std::string text, int maxChars) {
  DialogControl c = Control(id, ControlKind::MultiLine, std::move(label));
  c.maxChars = maxChars;
  c.text = Typed(c, text);
  return Add(controls, std::move(c));
}

DialogControl& DialogModel::AddPicture(int id, std::string file, int x, int y, int width, int height) {
  DialogControl c = Control(id, ControlKind::Picture);
  c.pictureFile = std::move(file);
  c.x = x;
  c.y = y;
  c.width = width;
  c.height = height;
  return Add(controls, std::move(c));
}

DialogControl& DialogModel::AddIcon(int id) {
  return Add(controls, Control(id, ControlKind::Icon));
}

DialogButton& DialogModel::AddButton(int id, std::string label, bool isDefault, ButtonHandler handler) {
  // The values follow the field order of DialogButton; the bare true is `visible`.
  buttons.push_back({id, std::move(label), isDefault, true, std::move(handler)});
  return buttons.back();
}

DialogControl* DialogModel::Find(int id) {
  for (auto& c : controls)
    if (c.id == id) return &c;
  return nullptr;
}

const DialogControl* DialogModel::Find(int id) const {
  for (const auto& c : controls)
    if (c.id == id) return &c;
  return nullptr;
}

DialogButton* DialogModel::FindButton(int id) {
  for (auto& b : buttons)
    if (b.id == id) return &b;
  return nullptr;
}

DialogLayout DialogModel::ShownLayout() const {
  DialogLayout shown = layout;
  std::set<int> placed;
  for (const LayoutSection& section : shown.sections) {
    placed.insert(section.ids.begin(), section.ids.end());
    // The 0 of an empty cell enters the set too, so a control with id 0 would then count as
    // placed.
    for (const auto& row : section.rows) placed.insert(row.begin(), row.end());
  }
  std::vector<int> rest;
  for (const DialogControl& c : controls)
    if (!placed.contains(c.id)) rest.push_back(c.id);
  if (!rest.empty()) {
    // Long forms without a layout go down two columns of label and field.
    constexpr std::size_t kRowsPerColumn = 12;
    // 12 left-over controls stay in one column, 13 go into two. The section is added to the copy,
    // so the declared layout does not grow with each call.
    shown.Rows({}, rest, rest.size() > kRowsPerColumn ? 2 : 1);
  }
  return shown;
}

std::vector<int> DialogModel::ReadingOrder() const {
  std::vector<int> order;
  // Sections count in list order, even one set beside another, and controls that no section names
  // come last.
  for (const LayoutSection& section : ShownLayout().sections) {
    order.insert(order.end(), section.ids.begin(), section.ids.end());
    for (const auto& row : section.rows)
      for (int id : row)
        if (id != 0) order.push_back(id);
  }
  return order;
}

std::string_view DialogModel::Text(int id) const {
  const DialogControl* c = Find(id);
  // The view points into the control's own string, so it must not be kept across a SetText or a
  // removal of the control.
  return c ? std::string_view(c->text) : std::string_view();
}

void DialogModel::SetText(int id, std::string_view text) {
  // Stored as given: Typed is not applied, so neither the limit nor the capitals flag acts here.
  if (DialogControl* c = Find(id)) c->text = std::string(text);
}

bool DialogModel::Checked(int id) const {
  const DialogControl* c = Find(id);
  return c && c->checked;
}

void DialogModel::SetChecked(int id, bool checked) {
  DialogControl* target = Find(id);
  if (!target) return;
  if (target->kind == ControlKind::Radio && checked) {
    // The whole group is cleared, the target included, before the target is set below. Unchecking
    // a radio button skips this and can leave its group with none chosen.
    for (auto& c : controls)
      if (c.kind == ControlKind::Radio && c.group == target->group) c.checked = false;
  }
  target->checked = checked;
}

std::optional<int> DialogModel::CheckedRadio(int group) const {
  for (const auto& c : controls)
    if (c.kind == ControlKind::Radio && c.group == group && c.checked) return c.id;
  return std::nullopt;
}

std::string DialogModel::Typed(const DialogControl& field, std::string_view typed) {
  // Names return before the capitals step, so they keep their case even if `capitals` is set.
  if (field.name)
    return std::string(field.maxChars > 0 ? Utf8Prefix(typed, static_cast<std::size_t>(field.maxChars)) : typed);
  std::string text = field.capitals ? Capitals(typed) : std::string(typed);
  // Latin-1 has one byte per character, so the size counts characters. A limit of 0 must skip the
  // cut, or it would empty the text.
  if (field.maxChars > 0 && text.size() > static_cast<std::size_t>(field.maxChars))
    text.resize(static_cast<std::size_t>(field.maxChars));
  return text;
}

void DialogModel::Press(int buttonId, Ui& ui) {
  DialogButton* button = FindButton(buttonId);
  if (button && button->handler) {
    // Copy first: the handler may rebuild the button list.
    ButtonHandler handler = button->handler;
    handler(*this, ui);
  } else {
    // An unknown id ends here too. A button id of 0 would leave the dialog open, since 0 in
    // closedWith means open.
    Close(buttonId);
  }
}

bool DialogModel::Scan(std::string_view digits, Ui& ui) {
  if (!scanned) return false;
  ScanHandler handler = scanned;  // as for a button: the handler may replace it
  handler(*this, ui, digits);
  // True says that a handler ran, not that it accepted the digits.
  return true;
}

}  // namespace ct
