#pragma once
// A read-only text of a dialog: as wide as the most characters it can show, so
// the dialog keeps its size whatever it shows; a text too long for it shows
// from its start, cut with "...", and whole in the tool tip.

#include <QFrame>
#include <QString>

class QFontMetrics;
class QLineEdit;

namespace ct::qt {

// The widest text of `chars` characters a control can show: every one the
// widest capital or digit, or the widest digit for one showing numbers only.
QString WidestText(int chars, bool digits = false);
int WidestTextWidth(const QFontMetrics& metrics, int chars, bool digits = false);

// Fixes an entry field's width to show its widest text whole.
void SizeFieldFor(QLineEdit* field, int chars, bool digits);
// Whether the field shows `text` without scrolling it.
bool FieldShowsWhole(const QLineEdit* field, const QString& text);

class TextBox : public QFrame {
  Q_OBJECT
 public:
  TextBox(int chars, bool digits, QWidget* parent);
  void setText(const QString& text);
  QString text() const { return text_; }
  // Whether `text` would show whole, without being cut.
  bool showsWhole(const QString& text) const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int chars_;
  bool digits_;
  QString text_;
};

}  // namespace ct::qt
