#include "ui/qt/ModelDialog.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/qt/Pictures.h"
#include "ui/qt/QtText.h"

namespace ct::qt {
namespace {
// Forms with many fields are laid out in two columns of label and field.
constexpr int kRowsPerColumn = 12;
}  // namespace

ModelDialog::ModelDialog(DialogModel& model, Ui& ui, QWidget* parent) : QDialog(parent), model_(model), ui_(ui) {
  setObjectName(QString::number(model.resourceId));
  setWindowTitle(ToQt(model.caption));
  setModal(true);
  Build();
  ShowModel();
  if (QWidget* first = control(model.focus)) first->setFocus();
}

void ModelDialog::Build() {
  auto* top = new QHBoxLayout;
  auto* grid = new QGridLayout;
  int row = 0;
  int column = 0;
  QFont serif = font();
  if (model_.centred) {
    serif.setFamily("serif");
    serif.setStyleHint(QFont::Serif);
    serif.setPointSize(8);
  }
  std::map<int, QButtonGroup*> radioGroups;
  auto place = [&](QWidget* label, QWidget* widget, bool wide) {
    if (row == kRowsPerColumn) {
      row = 0;
      column += 2;
    }
    if (model_.centred || wide || !label) {
      grid->addWidget(widget, row, column, 1, 2, model_.centred ? Qt::AlignHCenter : Qt::Alignment());
    } else {
      grid->addWidget(label, row, column);
      grid->addWidget(widget, row, column + 1);
    }
    ++row;
  };

  for (DialogControl& c : model_.controls) {
    QWidget* widget = nullptr;
    QLabel* label = c.label.empty() ? nullptr : new QLabel(ToQt(c.label), this);
    switch (c.kind) {
      case ControlKind::Field: {
        auto* field = new QLineEdit(this);
        SetUpField(field, c.maxChars, c.capitals);
        if (c.maxChars > 0) field->setMinimumWidth(fontMetrics().averageCharWidth() * std::min(c.maxChars + 2, 32));
        widget = field;
        break;
      }
      case ControlKind::Text: {
        auto* text = new QLabel(this);
        text->setTextFormat(Qt::PlainText);
        if (model_.centred) {
          text->setAlignment(Qt::AlignCenter);
          text->setFont(serif);
        } else {
          text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
          text->setMinimumWidth(fontMetrics().averageCharWidth() * 12);
        }
        widget = text;
        break;
      }
      case ControlKind::CheckBox:
        widget = new QCheckBox(ToQt(c.label), this);
        delete label;
        label = nullptr;
        break;
      case ControlKind::Radio: {
        auto* radio = new QRadioButton(ToQt(c.label), this);
        auto& group = radioGroups[c.group];
        if (!group) group = new QButtonGroup(this);
        group->addButton(radio);
        widget = radio;
        delete label;
        label = nullptr;
        break;
      }
      case ControlKind::ListBox: widget = new QListWidget(this); break;
      case ControlKind::MultiLine: widget = new QPlainTextEdit(this); break;
      case ControlKind::Picture: {
        auto* picture = new QLabel(this);
        picture->setFixedSize(c.width, c.height);
        picture->setFrameStyle(QFrame::Box | QFrame::Plain);
        widget = picture;
        break;
      }
      case ControlKind::Icon: {
        auto* icon = new QLabel(this);
        icon->setPixmap(ProgramPicture(32));
        widget = icon;
        break;
      }
    }
    widget->setObjectName(QString::number(c.id));
    if (c.id > 0) controls_[c.id] = widget;
    if (label) labels_[c.id] = label;
    if (c.kind == ControlKind::Picture || (c.kind == ControlKind::Icon && !model_.centred)) {
      top->addWidget(widget, 0, Qt::AlignTop | Qt::AlignLeft);
    } else {
      place(label, widget, c.kind == ControlKind::ListBox || c.kind == ControlKind::MultiLine);
    }
  }

  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch();
  for (DialogButton& b : model_.buttons) {
    auto* button = new QPushButton(ToQt(b.label), this);
    button->setObjectName(QString::number(b.id));
    button->setDefault(b.isDefault);
    button->setAutoDefault(b.isDefault);
    const int id = b.id;
    connect(button, &QPushButton::clicked, this, [this, id] { press(id); });
    buttons_[b.id] = button;
    buttonRow->addWidget(button);
  }
  buttonRow->addStretch();

  auto* layout = new QVBoxLayout(this);
  top->addLayout(grid, 1);
  layout->addLayout(top);
  layout->addLayout(buttonRow);
}

void ModelDialog::ReadWidgets() {
  for (DialogControl& c : model_.controls) {
    QWidget* widget = control(c.id);
    if (!widget) continue;
    switch (c.kind) {
      case ControlKind::Field: c.text = FromQt(static_cast<QLineEdit*>(widget)->text()); break;
      case ControlKind::MultiLine:
        c.text = DialogModel::Typed(c, FromQt(static_cast<QPlainTextEdit*>(widget)->toPlainText()));
        break;
      case ControlKind::CheckBox: c.checked = static_cast<QCheckBox*>(widget)->isChecked(); break;
      case ControlKind::Radio: c.checked = static_cast<QRadioButton*>(widget)->isChecked(); break;
      case ControlKind::ListBox: c.selected = static_cast<QListWidget*>(widget)->currentRow(); break;
      default: break;
    }
  }
}

void ModelDialog::ShowModel() {
  for (const DialogControl& c : model_.controls) {
    QWidget* widget = control(c.id);
    if (!widget) continue;
    switch (c.kind) {
      case ControlKind::Field: {
        auto* field = static_cast<QLineEdit*>(widget);
        if (FromQt(field->text()) != c.text) field->setText(ToQt(c.text));
        break;
      }
      case ControlKind::Text: {
        auto* text = static_cast<QLabel*>(widget);
        text->setText(ToQt(c.text));
        // Wide enough for what it shows, so no read-only value is cut off.
        if (!model_.centred)
          text->setMinimumWidth(std::max(fontMetrics().averageCharWidth() * 12,
                                         text->fontMetrics().horizontalAdvance(text->text()) + 10));
        break;
      }
      case ControlKind::MultiLine: {
        auto* edit = static_cast<QPlainTextEdit*>(widget);
        if (FromQt(edit->toPlainText()) != c.text) edit->setPlainText(ToQt(c.text));
        break;
      }
      case ControlKind::CheckBox: static_cast<QCheckBox*>(widget)->setChecked(c.checked); break;
      case ControlKind::Radio: static_cast<QRadioButton*>(widget)->setChecked(c.checked); break;
      case ControlKind::ListBox: {
        auto* list = static_cast<QListWidget*>(widget);
        list->clear();
        for (const std::string& item : c.items) list->addItem(ToQt(item));
        list->setCurrentRow(c.selected);
        break;
      }
      case ControlKind::Picture: {
        auto* picture = static_cast<QLabel*>(widget);
        const QImage image(ToQt(c.pictureFile));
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

QWidget* ModelDialog::control(int id) const {
  const auto found = controls_.find(id);
  return found == controls_.end() ? nullptr : found->second;
}

QPushButton* ModelDialog::button(int id) const {
  const auto found = buttons_.find(id);
  return found == buttons_.end() ? nullptr : found->second;
}

void ModelDialog::press(int id) {
  ReadWidgets();
  model_.Press(id, ui_);
  if (!model_.IsOpen()) {
    done(model_.closedWith);
    return;
  }
  ShowModel();
}

void ModelDialog::reject() { press(DialogModel::kCancel); }

}  // namespace ct::qt
