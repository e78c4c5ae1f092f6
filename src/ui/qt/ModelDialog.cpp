/*
 * Turns a DialogModel into Qt widgets and carries values both ways between the two. The
 * constructor builds the widgets, fills them from the model and remembers the starting values.
 * From then on a button press or a scan runs one cycle: read the widgets into the model, call the
 * model's handler, then close with the model's result or show the model again. widgets_ runs
 * parallel to model_.controls and the two are paired by index, so the model's list must keep its
 * order while the dialog lives. The model and the Ui are held by reference and must outlive the
 * dialog.
 */
#include "ui/qt/ModelDialog.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/qt/Mnemonics.h"
#include "ui/qt/Pictures.h"
#include "ui/qt/QtText.h"
#include "ui/qt/ScannerBurst.h"
#include "ui/qt/TextBox.h"

namespace ct::qt {
namespace {

// Controls that take their whole row: they carry their own text or none.
bool TakesWholeRow(ControlKind kind) {
  // PlaceRows gives the kinds listed here no separate label and lets them span the label and field
  // columns. Field and Text fall to the default and get a label with the widget beside it.
  switch (kind) {
    case ControlKind::CheckBox:
    case ControlKind::Radio:
    case ControlKind::MultiLine:
    case ControlKind::ListBox:
    case ControlKind::Picture:
    case ControlKind::Icon: return true;
    default: return false;
  }
}

// A name field holds UTF-8, every other one Latin-1.
std::string FieldFromQt(const DialogControl& c, const QString& text) { return c.name ? NameFromQt(text) : FromQt(text); }

// Long enough for keys typed ahead into a closing dialog to have arrived.
constexpr int kEnterHoldMs = 500;

// The type test has to come before the cast, since other events are not QKeyEvents. Return and the
// keypad's Enter both count.
bool IsEnter(QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Qt's layouts give away the space of a hidden widget unless told otherwise. Keeping it lets
// ShowModel hide a control or its label without moving the neighbours or resizing the dialog.
void KeepPlaceWhenHidden(QWidget* widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
}

}  // namespace

ModelDialog::ModelDialog(DialogModel& model, Ui& ui, QWidget* parent) : QDialog(parent), model_(model), ui_(ui) {
  setObjectName(QString::number(model.resourceId));
  setWindowTitle(ToQt(model.caption));
  setModal(true);
  Build();
  ShowModel();
  // Taken after ShowModel, so the values the model started with do not count as typed. changed()
  // compares against this snapshot.
  opened_ = Values();
  if (model.scanned) new ScannerBurst(this, [this](const QString& digits) { scan(digits); });
}

// Picks the widget class for the control's kind and sets its limits and size; the values come
// later, from ShowModel. ReadWidgets and ShowModel cast by kind with static_cast, so a kind that
// gets another class here must change there too.
QWidget* ModelDialog::MakeWidget(DialogControl& c) {
  switch (c.kind) {
    case ControlKind::Field: {
      auto* field = new QLineEdit(this);
      if (c.name)
        SetUpNameField(field, c.maxChars);
      else
        SetUpField(field, c.maxChars, c.capitals);
      // A field without a positive limit is sized as if it held 12 characters; the setup above
      // still gets the model's own number.
      SizeFieldFor(field, c.maxChars > 0 ? c.maxChars : 12, c.digits);
      return field;
    }
    case ControlKind::Text: {
      // A centred dialog shows its texts in labels instead of TextBoxes. ShowModel tells the two
      // apart with a qobject_cast.
      if (model_.centred) {
        auto* text = new QLabel(this);
        // Otherwise Qt would guess the format and could read a text that looks like HTML as
        // markup.
        text->setTextFormat(Qt::PlainText);
        text->setAlignment(Qt::AlignCenter);
        QFont serif = font();
        serif.setFamily("serif");
        // The hint steers Qt to some serif font when no family goes by that name.
        serif.setStyleHint(QFont::Serif);
        serif.setPointSize(8);
        text->setFont(serif);
        return text;
      }
      return new TextBox(c.maxChars, c.digits, this);
    }
    case ControlKind::CheckBox: return new QCheckBox(ToQt(c.label), this);
    case ControlKind::Radio: return new QRadioButton(ToQt(c.label), this);
    case ControlKind::ListBox: {
      auto* list = new QListWidget(this);
      // As wide as its longest line may be, eight lines high, whatever it holds.
      if (c.maxChars > 0) {
        // The scroll bar's width is added so that it does not cover the end of the longest line.
        // With a line spacing of 16 and a frame of 1 the list is 8 * 16 + 2 = 130 pixels high.
        const int frame = 2 * list->frameWidth();
        list->setFixedSize(WidestTextWidth(list->fontMetrics(), c.maxChars) + frame +
                               list->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                           list->fontMetrics().lineSpacing() * 8 + frame);
      }
      return list;
    }
    case ControlKind::MultiLine: {
      auto* edit = new QPlainTextEdit(this);
      // Tab would otherwise be typed into the text, and the tab order set in Build would end here.
      edit->setTabChangesFocus(true);
      return edit;
    }
    case ControlKind::Picture: {
      auto* picture = new QLabel(this);
      // The size is fixed, so a picture that is missing leaves an empty frame of the same extent.
      picture->setFixedSize(c.width, c.height);
      picture->setFrameStyle(QFrame::Box | QFrame::Plain);
      return picture;
    }
    case ControlKind::Icon: {
      auto* icon = new QLabel(this);
      icon->setPixmap(ProgramPicture(32));
      return icon;
    }
  }
  // Reached for a kind the switch does not list. Even an empty widget keeps widgets_ in step with
  // the model's controls.
  return new QWidget(this);
}

// Makes the widgets first, then the sections, the buttons and the tab order. The sections have to
// follow the widgets because they draw them from unplaced_ through Take.
void ModelDialog::Build() {
  std::map<int, QButtonGroup*> radioGroups;
  for (DialogControl& c : model_.controls) {
    QWidget* widget = MakeWidget(c);
    widget->setObjectName(QString::number(c.id));
    widget->setAccessibleName(ToQt(c.label));
    KeepPlaceWhenHidden(widget);
    if (c.kind == ControlKind::Radio) {
      // Radios with the same group number share one QButtonGroup, so choosing one clears the
      // others of that group. Without it Qt would treat radios under the same parent as one set.
      auto& group = radioGroups[c.group];
      if (!group) group = new QButtonGroup(this);
      group->addButton(static_cast<QRadioButton*>(widget));
    }
    widgets_.push_back(widget);
    // When an id occurs twice, emplace keeps the first widget, and that is the one control(id)
    // returns. unplaced_ queues both, in model order, for the layout.
    controls_.emplace(c.id, widget);
    unplaced_[c.id].push_back(widget);
  }

  auto* layout = new QVBoxLayout(this);
  // The dialog is as large as its contents, which never change size.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // A section marked beside joins the current band, any other opens a new one. Flags of no, yes,
  // no give two bands, the first holding two sections. The first section opens a band whatever its
  // flag, as there is none yet.
  QHBoxLayout* band = nullptr;
  for (const LayoutSection& section : model_.ShownLayout().sections) {
    if (!band || !section.beside) {
      band = new QHBoxLayout;
      band->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      layout->addLayout(band);
    }
    band->addWidget(SectionWidget(section), 0, Qt::AlignTop);
  }

  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch();
  // Shared by the whole loop, so the order of the model's buttons decides who gets a letter that
  // two of them could use.
  QString taken;
  for (DialogButton& b : model_.buttons) {
    auto* button = new QPushButton(WithMnemonic(ToQt(b.label), taken), this);
    button->setObjectName(QString::number(b.id));
    button->setDefault(b.isDefault);
    // Qt makes push buttons in a dialog auto-default, which would move the default to whichever of
    // them has the focus. Turning it off leaves it with the button the model chose.
    button->setAutoDefault(b.isDefault);
    // A button that goes while the dialog is open leaves its place empty.
    if (b.visible) KeepPlaceWhenHidden(button);
    const int id = b.id;
    connect(button, &QPushButton::clicked, this, [this, id] { press(id); });
    buttons_[b.id] = button;
    buttonRow->addWidget(button);
  }
  buttonRow->addStretch();
  layout->addLayout(buttonRow);

  // Tab follows the layout: the controls as they are read, then the buttons.
  for (int id : model_.ReadingOrder())
    if (QWidget* widget = control(id); widget && widget->focusPolicy() & Qt::TabFocus) tabOrder_.push_back(widget);
  for (const DialogButton& b : model_.buttons) tabOrder_.push_back(button(b.id));
  // Links neighbours from front to back: for A, B, C first A to B, then B to C. Each link builds
  // on the one before.
  for (std::size_t i = 1; i < tabOrder_.size(); ++i) setTabOrder(tabOrder_[i - 1], tabOrder_[i]);
}

// Hands out the widgets of an id in the order the model lists them, removing each from the queue.
// With two controls of one id the first two calls return one each and the third returns null, as
// does an unknown id. Callers skip the cell on null.
QWidget* ModelDialog::Take(int id) {
  auto found = unplaced_.find(id);
  if (found == unplaced_.end() || found->second.empty()) return nullptr;
  QWidget* widget = found->second.front();
  found->second.erase(found->second.begin());
  return widget;
}

// Builds one section as a box with its own grid, framed when it has a heading. The widgets were
// created as children of the dialog; adding them to the grid moves them under the box.
QWidget* ModelDialog::SectionWidget(const LayoutSection& section) {
  QWidget* box = section.heading.empty() ? new QWidget(this) : new QGroupBox(ToQt(section.heading), this);
  auto* grid = new QGridLayout(box);
  if (section.heading.empty()) grid->setContentsMargins(0, 0, 0, 0);
  grid->setSizeConstraint(QLayout::SetFixedSize);
  if (section.kind == LayoutSection::Kind::Table)
    PlaceTable(section, grid);
  else
    PlaceRows(section, grid);
  return box;
}

void ModelDialog::PlaceRows(const LayoutSection& section, QGridLayout* grid) {
  const int count = static_cast<int>(section.ids.size());
  // More than one column means two halves, the first taking the odd entry. With 5 ids perColumn is
  // 3: entries 0 to 2 go to rows 0 to 2 at grid column 0, entries 3 and 4 to rows 0 and 1 at grid
  // column 3. Each half uses two grid columns, and column 2 between them is the gap.
  const int perColumn = section.columns > 1 ? (count + 1) / 2 : count;
  for (int i = 0; i < count; ++i) {
    const int id = section.ids[std::size_t(i)];
    QWidget* widget = Take(id);
    const DialogControl* c = model_.Find(id);
    // The slot still counts, so the entries after it keep their rows.
    if (!widget || !c) continue;
    const int row = perColumn > 0 ? i % perColumn : i;
    const int column = perColumn > 0 ? 3 * (i / perColumn) : 0;
    // A centred dialog shows the widget alone across both columns, without its label, whatever its
    // kind.
    if (model_.centred) {
      grid->addWidget(widget, row, column, 1, 2, Qt::AlignHCenter);
    } else if (TakesWholeRow(c->kind)) {
      grid->addWidget(widget, row, column, 1, 2, Qt::AlignLeft);
    } else {
      auto* label = new QLabel(ToQt(c->label), this);
      label->setBuddy(widget);
      KeepPlaceWhenHidden(label);
      // Remembered so that ShowModel can hide the label together with its control.
      labels_[id] = label;
      grid->addWidget(label, row, column);
      grid->addWidget(widget, row, column + 1, Qt::AlignLeft);
    }
  }
  // Room between the two columns of label and field.
  if (section.columns > 1) grid->setColumnMinimumWidth(2, fontMetrics().averageCharWidth() * 3);
}

// Headings fill grid row 0, so table row r lands in grid row r + 1. With row labels the cells move
// one column right: the cell at row 0, column 2 goes to grid row 1, column 3. The headings do not
// move, so the first of them then stands above the labels.
void ModelDialog::PlaceTable(const LayoutSection& section, QGridLayout* grid) {
  for (std::size_t column = 0; column < section.headings.size(); ++column) {
    auto* heading = new QLabel(ToQt(section.headings[column]), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    grid->addWidget(heading, 0, int(column));
  }
  const int first = section.rowLabels ? 1 : 0;
  for (std::size_t row = 0; row < section.rows.size(); ++row) {
    if (section.rowLabels && !section.rows[row].empty()) {
      // The row takes its label from its first control, and the label is hidden along with that
      // control.
      if (const DialogControl* c = model_.Find(section.rows[row][0])) {
        auto* label = new QLabel(ToQt(c->label), this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        KeepPlaceWhenHidden(label);
        labels_[c->id] = label;
        grid->addWidget(label, int(row) + 1, 0);
      }
    }
    for (std::size_t column = 0; column < section.rows[row].size(); ++column) {
      const int id = section.rows[row][column];
      // An id of 0 leaves the cell empty; the cells after it keep their columns.
      if (id == 0) continue;
      QWidget* widget = Take(id);
      const DialogControl* c = model_.Find(id);
      if (!widget || !c) continue;
      // The heading names what a cell shows; a tick box needs no text of its own.
      if (c->kind == ControlKind::CheckBox || c->kind == ControlKind::Radio)
        static_cast<QAbstractButton*>(widget)->setText({});
      const Qt::Alignment align = c->kind == ControlKind::CheckBox || c->kind == ControlKind::Radio
                                      ? Qt::AlignHCenter
                                      : Qt::AlignLeft;
      grid->addWidget(widget, int(row) + 1, int(column) + first, align);
    }
  }
}

// Both press and scan call this before the handler, so the handler works on what is on screen. The
// loop ends at the shorter list, so a control added to the model after Build, having no widget, is
// left alone.
void ModelDialog::ReadWidgets() {
  for (std::size_t i = 0; i < model_.controls.size() && i < widgets_.size(); ++i) {
    DialogControl& c = model_.controls[i];
    QWidget* widget = widgets_[i];
    switch (c.kind) {
      case ControlKind::Field: c.text = FieldFromQt(c, static_cast<QLineEdit*>(widget)->text()); break;
      case ControlKind::MultiLine:
        c.text = DialogModel::Typed(c, FromQt(static_cast<QPlainTextEdit*>(widget)->toPlainText()));
        break;
      case ControlKind::CheckBox: c.checked = static_cast<QCheckBox*>(widget)->isChecked(); break;
      case ControlKind::Radio: c.checked = static_cast<QRadioButton*>(widget)->isChecked(); break;
      // Qt gives -1 when no line is current, and setCurrentRow in ShowModel takes -1 back as no
      // choice.
      case ControlKind::ListBox: c.selected = static_cast<QListWidget*>(widget)->currentRow(); break;
      default: break;
    }
  }
}

void ModelDialog::ShowModel() {
  for (std::size_t i = 0; i < model_.controls.size() && i < widgets_.size(); ++i) {
    const DialogControl& c = model_.controls[i];
    QWidget* widget = widgets_[i];
    switch (c.kind) {
      case ControlKind::Field: {
        auto* field = static_cast<QLineEdit*>(widget);
        // Compared in the model's encoding and set only when different: setText moves the cursor
        // and drops the undo history, which an unchanged field should keep.
        if (FieldFromQt(c, field->text()) != c.text) {
          field->setText(c.name ? NameToQt(c.text) : ToQt(c.text));
          field->setCursorPosition(0);  // the start shows when it does not fit
        }
        field->setToolTip(FieldShowsWhole(field, field->text()) ? QString() : field->text());
        break;
      }
      case ControlKind::Text:
        if (auto* box = qobject_cast<TextBox*>(widget))
          box->setText(ToQt(c.text));
        else
          static_cast<QLabel*>(widget)->setText(ToQt(c.text));
        break;
      case ControlKind::MultiLine: {
        auto* edit = static_cast<QPlainTextEdit*>(widget);
        // As for a field, setPlainText would reset the cursor and the undo history, so an equal
        // text is left alone.
        if (FromQt(edit->toPlainText()) != c.text) edit->setPlainText(ToQt(c.text));
        break;
      }
      case ControlKind::CheckBox: static_cast<QCheckBox*>(widget)->setChecked(c.checked); break;
      case ControlKind::Radio: static_cast<QRadioButton*>(widget)->setChecked(c.checked); break;
      case ControlKind::ListBox: {
        auto* list = static_cast<QListWidget*>(widget);
        // The list is filled anew on each pass. clear() drops the current row, so the selection
        // has to be set after the items.
        list->clear();
        for (const std::string& item : c.items) list->addItem(ToQt(item));
        list->setCurrentRow(c.selected);
        break;
      }
      case ControlKind::Picture: {
        auto* picture = static_cast<QLabel*>(widget);
        // No file name, or a file Qt cannot load, leaves the image null, and the empty pixmap then
        // clears a picture shown before. A loaded image is stretched to the control's size without
        // regard to its proportions.
        const QImage image = c.pictureFile.empty() ? QImage() : QImage(ToQt(c.pictureFile));
        picture->setPixmap(image.isNull() ? QPixmap()
                                          : QPixmap::fromImage(image.scaled(c.width, c.height, Qt::IgnoreAspectRatio,
                                                                            Qt::SmoothTransformation)));
        break;
      }
      case ControlKind::Icon: break;
    }
    widget->setVisible(c.visible);
    widget->setEnabled(c.enabled);
    if (auto label = labels_.find(c.id); label != labels_.end()) label->second->setVisible(c.visible);
  }
  for (const DialogButton& b : model_.buttons)
    if (QPushButton* button = this->button(b.id)) button->setVisible(b.visible);
}

// The values carry no ids; they compare correctly because widgets_ keeps its order and length
// after Build. A list box adds no value, so choosing another line does not by itself make
// changed() true.
std::vector<QString> ModelDialog::Values() const {
  std::vector<QString> values;
  for (QWidget* widget : widgets_) {
    if (auto* field = qobject_cast<QLineEdit*>(widget))
      values.push_back(field->text());
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
      values.push_back(edit->toPlainText());
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
      values.push_back(button->isChecked() ? "1" : "0");
  }
  return values;
}

bool ModelDialog::changed() const { return Values() != opened_; }

QWidget* ModelDialog::control(int id) const {
  const auto found = controls_.find(id);
  return found == controls_.end() ? nullptr : found->second;
}

QWidget* ModelDialog::label(int id) const {
  const auto found = labels_.find(id);
  return found == labels_.end() ? nullptr : found->second;
}

QPushButton* ModelDialog::button(int id) const {
  const auto found = buttons_.find(id);
  return found == buttons_.end() ? nullptr : found->second;
}

// Button clicks and reject() both end up here. The focus id is noted before the handler runs, so
// that AfterHandler can tell whether the handler named another field.
void ModelDialog::press(int id) {
  ReadWidgets();
  const int focusBefore = model_.layout.focus;
  model_.Press(id, ui_);
  AfterHandler(focusBefore);
}

// Reads the widgets first even though the number comes from the scanner: ShowModel runs afterwards
// and would otherwise replace what was typed with the model's older texts.
void ModelDialog::scan(const QString& digits) {
  ReadWidgets();
  const int focusBefore = model_.layout.focus;
  model_.Scan(FromQt(digits), ui_);
  AfterHandler(focusBefore);
}

void ModelDialog::AfterHandler(int focusBefore) {
  if (!model_.IsOpen()) {
    // done() ends the dialog directly; reject() would ask about discarding and press Cancel once
    // more.
    done(model_.closedWith);
    return;
  }
  ShowModel();
  // A handler that refused what was typed names the field at fault, once: a
  // later press that refuses nothing leaves the focus where the clerk put it.
  if (model_.layout.selectFocus || model_.layout.focus != focusBefore) FocusFirst();
  // Cleared last, because FocusFirst reads it to choose between selecting the text and placing the
  // cursor.
  model_.layout.selectFocus = false;
}

// Escape and the window's close button arrive here. The base class's reject is not called: the
// model's Cancel decides, and if it leaves the model open the dialog stays too. A click on a
// button goes straight to press, without the question.
void ModelDialog::reject() {
  if (changed() &&
      QMessageBox::question(this, windowTitle(), "Discard what was typed?", QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::No) != QMessageBox::Yes)
    return;
  press(DialogModel::kCancel);
}

// The first field the clerk types, or the one a refused check named, with
// its text selected then.
void ModelDialog::FocusFirst() {
  QWidget* target = control(model_.layout.focus);
  // isVisibleTo asks whether the widget would show once the dialog does, so a control the model
  // hid is passed over. The search then falls back to the first usable text input in tab order.
  if (target && (!target->isVisibleTo(this) || !target->isEnabled())) target = nullptr;
  if (!target) {
    for (QWidget* widget : tabOrder_)
      if ((qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget)) && widget->isEnabled() &&
          widget->isVisibleTo(this)) {
        target = widget;
        break;
      }
  }
  // Nothing qualifies, or the dialog is not on screen yet: the focus stays where it is.
  if (!target || !target->isVisible() || !target->isEnabled()) return;
  target->setFocus(Qt::OtherFocusReason);
  if (auto* field = qobject_cast<QLineEdit*>(target)) {
    // A selected text is replaced by the next key typed. Otherwise the cursor goes to the end, and
    // typing adds to what is there.
    if (model_.layout.selectFocus)
      field->selectAll();
    else
      field->end(false);
  }
}

void ModelDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A dialog can be shown more than once; the flag limits this setup to the first time. The clock
  // starts here and not in the constructor, so time spent before the dialog appears does not
  // shorten the hold.
  if (!focused_) {
    focused_ = true;
    FocusFirst();
    if (model_.takesMoney) {
      shown_.start();
      // Enter reaches the focused control first, whichever it is.
      installEventFilter(this);
      // The search goes through the whole tree, so widgets inside the section boxes are included.
      // A child created later would not have the filter.
      for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    }
  }
}

// Enter pressed 300 ms after opening is swallowed; one at 600 ms passes and stops the clock, so
// later ones are not timed. Other keys pass at once. Without takesMoney the clock is not started
// and this filter holds nothing back.
bool ModelDialog::eventFilter(QObject* watched, QEvent* event) {
  if (shown_.isValid() && IsEnter(event)) {
    if (shown_.elapsed() < kEnterHoldMs) return true;
    shown_.invalidate();  // from now on Enter works as anywhere
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace ct::qt
