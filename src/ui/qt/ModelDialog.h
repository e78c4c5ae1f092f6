#pragma once
// Renders a DialogModel as a real dialog: fields, texts, check boxes, radio
// groups, a list box, a multi-line field, pictures and buttons whose handlers
// run while the dialog stays open.

#include <QDialog>
#include <map>

#include "platform/DialogModel.h"

class QAbstractButton;
class QPushButton;

namespace ct::qt {

class ModelDialog : public QDialog {
  Q_OBJECT
 public:
  ModelDialog(DialogModel& model, Ui& ui, QWidget* parent);

  // The widget showing control `id` (for tests and focus handling).
  QWidget* control(int id) const;
  QPushButton* button(int id) const;
  void press(int id);

 protected:
  void reject() override;  // Escape presses Cancel

 private:
  void Build();
  void ReadWidgets();   // widget contents into the model
  void ShowModel();     // model contents into the widgets

  DialogModel& model_;
  Ui& ui_;
  std::map<int, QWidget*> controls_;
  std::map<int, QPushButton*> buttons_;
  std::map<int, QWidget*> labels_;
};

}  // namespace ct::qt
