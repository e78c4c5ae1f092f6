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
  PromptBox(std::string_view question, std::string_view initial, QWidget* parent);
  QLineEdit* field() const { return field_; }
  std::string answer() const;

 private:
  QLineEdit* field_;
};

// Shows the box modally; the answer as typed, or nothing on Cancel.
std::optional<std::string> AskPrompt(std::string_view question, std::string_view initial, QWidget* parent);

}  // namespace ct::qt
