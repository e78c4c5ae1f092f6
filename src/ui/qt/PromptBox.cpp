/*
 * Asks one question in a small modal box and returns the answer, or nothing when it is cancelled.
 * The kind of answer settles the field's limit and its text conversion; the constructor and
 * answer() have to use the matching pair, ToQt with FromQt for a word and NameToQt with NameFromQt
 * for a name.
 */
#include "ui/qt/PromptBox.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/qt/Pictures.h"
#include "ui/qt/QtText.h"
#include "platform/PromptDialog.h"

namespace ct::qt {

PromptBox::PromptBox(std::string_view question, std::string_view initial, QWidget* parent, Answer kind)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), kind_(kind) {
  setObjectName("EDITBOX");
  setModal(true);
  auto* icon = new QLabel(this);
  icon->setPixmap(ProgramPicture(32));
  icon->setAlignment(Qt::AlignTop | Qt::AlignLeft);

  auto* frame = new QGroupBox(ToQt(question), this);
  frame->setObjectName("1600");
  field_ = new QLineEdit(frame);
  field_->setObjectName("1101");
  const bool word = kind == Answer::Word;
  if (word) {
    SetUpField(field_, kPromptAnswerChars, true);
    field_->setText(ToQt(initial));
  } else {
    SetUpNameField(field_, kPathAnswerChars);
    field_->setText(NameToQt(initial));
  }
  // With the suggestion selected, typing replaces it and OK accepts it as it stands.
  field_->selectAll();
  // Wide enough for every character a word takes, so it never scrolls
  // sideways; a name gets room for a usual path and scrolls beyond it.
  field_->setMinimumWidth(field_->fontMetrics().averageCharWidth() * (word ? kPromptAnswerChars + 2 : 60));
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->addWidget(field_);

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("1");
  ok->setDefault(true);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("2");
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(icon);
  layout->addWidget(frame, 1);
  layout->addLayout(buttons);
  // A frameless window gets no border from the window system, so the style draws one. The selector
  // relies on the object name set above and keeps the border off the child widgets.
  setStyleSheet("QDialog#EDITBOX { border: 1px solid palette(dark); }");
  field_->setFocus();
}

std::string PromptBox::answer() const {
  return kind_ == Answer::Word ? FromQt(field_->text()) : NameFromQt(field_->text());
}

std::optional<std::string> AskPrompt(std::string_view question, std::string_view initial, QWidget* parent,
                                     PromptBox::Answer kind) {
  PromptBox box(question, initial, parent, kind);
  // Cancel and Escape give nullopt, which keeps them apart from an empty answer confirmed with OK.
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  return box.answer();
}

}  // namespace ct::qt
