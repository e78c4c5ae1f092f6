#pragma once
// Renders a DialogModel as a real dialog, laid out by the model's layout:
// sections of label-and-field rows, tables with headings and a row per item,
// the button row. Fields and texts are as wide as the most characters they
// hold, so the dialog has one fixed size. Handlers run while it stays open.

#include <QDialog>
#include <QElapsedTimer>
#include <map>
#include <vector>

#include "platform/DialogModel.h"

class QAbstractButton;
class QPushButton;
class QGridLayout;

namespace ct::qt {

class ModelDialog : public QDialog {
  Q_OBJECT
 public:
  ModelDialog(DialogModel& model, Ui& ui, QWidget* parent);

  // The widget showing control `id` (for tests and focus handling).
  QWidget* control(int id) const;
  QWidget* label(int id) const;
  QPushButton* button(int id) const;
  // The controls and buttons in the order Tab visits them.
  const std::vector<QWidget*>& tabOrder() const { return tabOrder_; }
  void press(int id);
  // A number read by the barcode scanner, for the model's scan handler.
  void scan(const QString& digits);
  // Whether the clerk has changed any field since the dialog opened.
  bool changed() const;

 protected:
  void reject() override;  // Escape presses Cancel, asking first when something was typed
  void showEvent(QShowEvent* event) override;
  // A dialog that takes money lets no Enter through in its first half second.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  QWidget* MakeWidget(DialogControl& c);
  QWidget* SectionWidget(const LayoutSection& section);
  void PlaceRows(const LayoutSection& section, QGridLayout* grid);
  void PlaceTable(const LayoutSection& section, QGridLayout* grid);
  QWidget* Take(int id);  // the next unplaced widget of control `id`
  void ReadWidgets();   // widget contents into the model
  void ShowModel();     // model contents into the widgets
  std::vector<QString> Values() const;  // what the clerk can change, for changed()
  void FocusFirst();
  void AfterHandler(int focusBefore);  // closes, or shows what the handler changed

  DialogModel& model_;
  Ui& ui_;
  std::vector<QWidget*> widgets_;  // one per control of the model, in its order
  std::map<int, QWidget*> controls_;
  std::map<int, std::vector<QWidget*>> unplaced_;
  std::map<int, QPushButton*> buttons_;
  std::map<int, QWidget*> labels_;
  std::vector<QWidget*> tabOrder_;
  std::vector<QString> opened_;
  bool focused_ = false;
  QElapsedTimer shown_;  // since the dialog opened, for a dialog that takes money
};

}  // namespace ct::qt
