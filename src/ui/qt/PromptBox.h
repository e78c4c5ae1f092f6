#pragma once
// The one-line question box ("EDITBOX"): no title bar, the question as the
// frame's label, OK on Enter and Cancel on Escape.

#include <QDialog>
#include <optional>
#include <string>
#include <string_view>

class QLineEdit;

namespace ct::qt {

class PromptBox : public QDialog {
  Q_OBJECT
 public:
  // A name box (for files and directories) keeps the case typed and takes longer answers.
  enum class Answer { Word, Name };
  PromptBox(std::string_view question, std::string_view initial, QWidget* parent, Answer kind = Answer::Word);
  QLineEdit* field() const { return field_; }
  std::string answer() const;

 private:
  QLineEdit* field_;
  Answer kind_;
};

// Shows the box modally; the answer as typed, or nothing on Cancel.
std::optional<std::string> AskPrompt(std::string_view question, std::string_view initial, QWidget* parent,
                                     PromptBox::Answer kind = PromptBox::Answer::Word);

}  // namespace ct::qt
