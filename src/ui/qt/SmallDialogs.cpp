/*
 * Builds the small windows of the Qt front end: a page of rows and columns, a pick list, a painted
 * graph and a waiting notice. The three dialogs live on the stack and run modally, so each call
 * returns once its window is closed, and the widgets inside go with it. A column of a list page is
 * either one label a row or, where a cell comes in parts, several grid columns. For such a column
 * the headings and the kind of each part are worked out first, then the widths, and only then are
 * the labels made.
 */
#include "ui/qt/SmallDialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QRegularExpression>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/qt/QtText.h"

namespace ct::qt {

namespace {

// The cells' widths in capitals: as the list rows cut them, but the first
// column, which holds numbers, narrower. What does not fit shows in the tip.
constexpr int kCellChars[ListPage::kColumns] = {16, 39, 29, 29};

// The average width of a capital, rounded up: 261 pixels for the 26 letters give (261 + 25) / 26 =
// 11.
int CapitalWidth(const QFontMetrics& metrics) {
  static const QString kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  return (metrics.horizontalAdvance(kCapitals) + kCapitals.size() - 1) / kCapitals.size();
}

// An amount such as "8.50" or "-12.00": right-aligned, so the pence line up.
bool IsAmount(const QString& text) {
  // Exactly two decimals and no thousands separator: "8.5", "1,200.00" and an empty text count as
  // plain text. The expression is static, so it is built once and not for each cell.
  static const QRegularExpression amount("^-?[0-9]+\\.[0-9]{2}$");
  return amount.match(text).hasMatch();
}

// A cell of fixed width: a text that does not fit shows from its start, whole in the tip.
QLabel* Cell(const QString& text, int width, QWidget* parent) {
  auto* cell = new QLabel(parent);
  // A label guesses the format by default; plain text keeps a name with "<" or "&" in it from
  // being read as markup.
  cell->setTextFormat(Qt::PlainText);
  cell->setFixedWidth(width);
  const QString shown = cell->fontMetrics().elidedText(text, Qt::ElideRight, width);
  cell->setText(shown);
  if (shown != text) cell->setToolTip(text);
  // Judged by the whole text, not by what is shown: an amount cut with an ellipsis would no longer
  // match and would jump to the left.
  cell->setAlignment((IsAmount(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  return cell;
}

// The parts of a column whose cells come in parts, and the heading of each:
// the column's heading divided at its commas, the last taking the rest.
struct ColumnParts {
  int count = 0;  // 0: one text a cell
  QStringList headings;
  std::vector<bool> amounts;
};

// Looks over the whole page before any label is made, since the number of parts and their
// alignment depend on all the rows. Where the heading has fewer pieces than there are parts, the
// later parts get blank headings: "Owed" over two parts gives "Owed" and "".
ColumnParts PartsOf(const ListPage& page, int c) {
  ColumnParts parts;
  // The row with the most parts sets the count; 0 tells the caller to use the column's plain cells
  // instead.
  for (int r = 0; r < ListPage::kRows; ++r)
    parts.count = std::max(parts.count, int(page.parts[std::size_t(r)][std::size_t(c)].size()));
  if (parts.count == 0) return parts;
  parts.headings = ToQt(page.headings[std::size_t(c)]).split(", ");
  while (parts.headings.size() > parts.count) parts.headings[parts.count - 1] += ", " + parts.headings.takeLast();
  while (parts.headings.size() < parts.count) parts.headings << QString();
  for (QString& heading : parts.headings)
    if (!heading.isEmpty()) heading[0] = heading[0].toUpper();  // "Owed, surname": "Owed" over "Surname"
  // A part is an amount column when it holds amounts and nothing else.
  std::vector<bool> holdsText(std::size_t(parts.count), false), holdsAmount(std::size_t(parts.count), false);
  for (int r = 0; r < ListPage::kRows; ++r) {
    const auto& cell = page.parts[std::size_t(r)][std::size_t(c)];
    for (std::size_t k = 0; k < cell.size(); ++k) {
      // Blank parts are neutral. Counted as text, a single empty cell would stop a part from being
      // an amount column; a part that is blank in every row is not one either.
      if (cell[k].empty()) continue;
      (IsAmount(ToQt(cell[k])) ? holdsAmount : holdsText)[k] = true;
    }
  }
  for (int k = 0; k < parts.count; ++k) parts.amounts.push_back(holdsAmount[std::size_t(k)] && !holdsText[std::size_t(k)]);
  return parts;
}

// The widths of the parts within the column's own width, less the spacing
// between them: each as wide as its widest text where they all fit, the
// room left going to the widest text that is not an amount, or shared out
// among amounts alone.
std::vector<int> PartWidths(const ListPage& page, int c, const ColumnParts& parts, int width, int spacing,
                            const QFontMetrics& metrics, const QFontMetrics& bold) {
  // The gaps between the parts come out of the column's own width: 400 pixels, 3 parts and a
  // spacing of 12 leave 376. At least one part is needed here, as the end of the function divides
  // by the count and uses the last width.
  const int room = width - (parts.count - 1) * spacing;
  std::vector<int> widths(std::size_t(parts.count), 0);
  // Headings are measured in bold, as they are drawn; the cells can then only widen the part.
  for (int k = 0; k < parts.count; ++k) widths[std::size_t(k)] = bold.horizontalAdvance(parts.headings[k]) + 2;
  for (int r = 0; r < ListPage::kRows; ++r) {
    const auto& cell = page.parts[std::size_t(r)][std::size_t(c)];
    for (std::size_t k = 0; k < cell.size() && k < widths.size(); ++k)
      widths[k] = std::max(widths[k], metrics.horizontalAdvance(ToQt(cell[k])) + 2);
  }
  int total = 0;
  for (int w : widths) total += w;
  if (total > room) {
    // Too little room shrinks all parts in proportion: 300 and 200 in a room of 400 become 240 and
    // 160. Texts that no longer fit are then cut by Cell.
    for (int& w : widths) w = w * room / total;
  } else {
    // -1 stands for no text part found; among equally wide ones the leftmost is kept.
    int widest = -1;
    for (int k = 0; k < parts.count; ++k)
      if (!parts.amounts[std::size_t(k)] && (widest < 0 || widths[std::size_t(k)] > widths[std::size_t(widest)]))
        widest = k;
    if (widest >= 0) {
      widths[std::size_t(widest)] += room - total;
    } else {  // amounts only: shared out, so that they stand apart evenly
      for (int& w : widths) w += (room - total) / parts.count;
    }
  }
  total = 0;
  for (int w : widths) total += w;
  // Division rounds down, so the sum can fall short: 100 spare pixels among three amounts give 33
  // each, and the last part takes the remaining one. The parts and gaps then fill the column
  // exactly.
  widths.back() += room - total;  // what rounding left over
  return widths;
}

}  // namespace

ListReply ShowListWindow(const ListPage& page, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setObjectName("815");
  dialog.setWindowTitle(ToQt(page.title) + QString("  -  page %1").arg(page.number));
  auto* grid = new QGridLayout;
  // The grid and PartWidths must use the same spacing, or a divided column would be wider or
  // narrower than a plain one.
  const int spacing = dialog.fontMetrics().averageCharWidth() * 2;
  grid->setHorizontalSpacing(spacing);
  bool headed = false;
  // With no heading at all the rows move up to grid row 0, so no empty line is left above them.
  for (const std::string& heading : page.headings) headed = headed || !heading.empty();
  const int top = headed ? 1 : 0;
  QFont boldFont = dialog.font();
  boldFont.setBold(true);
  // A heading is rarely an amount by its text, so the caller says when it stands over amounts and
  // belongs on the right.
  auto addHeading = [&](const QString& text, int width, const QString& name, int at, bool right) {
    QLabel* heading = Cell(text, width, &dialog);
    heading->setFont(boldFont);
    heading->setObjectName(name);
    if (right) heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(heading, 0, at);
  };
  // Kept apart from c because a divided column takes several grid columns: a first column in 3
  // parts puts the second one at 3.
  int at = 0;  // the grid's column
  for (int c = 0; c < ListPage::kColumns; ++c) {
    const int width = CapitalWidth(dialog.fontMetrics()) * kCellChars[c];
    const ColumnParts parts = PartsOf(page, c);
    if (parts.count > 0) {
      const std::vector<int> widths =
          PartWidths(page, c, parts, width, spacing, dialog.fontMetrics(), QFontMetrics(boldFont));
      for (int k = 0; k < parts.count; ++k, ++at) {
        const bool amount = parts.amounts[std::size_t(k)];
        if (headed) addHeading(parts.headings[k], widths[std::size_t(k)], QString("heading%1.%2").arg(c).arg(k), at, amount);
        for (int r = 0; r < ListPage::kRows; ++r) {
          const auto& cell = page.parts[std::size_t(r)][std::size_t(c)];
          // A row with fewer parts than the column still gets an empty label, so every row has the
          // same number of widgets.
          QLabel* part = Cell(std::size_t(k) < cell.size() ? ToQt(cell[std::size_t(k)]) : QString(),
                              widths[std::size_t(k)], &dialog);
          if (amount) part->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
          // The number comes from the place on the page, 13 to a column: column 2, row 4 is 1700 +
          // 26 + 4 = 1730, and its second part is "1730.1". More than 13 rows would make numbers
          // repeat.
          part->setObjectName(QString("%1.%2").arg(1700 + 13 * c + r).arg(k));
          part->setMinimumHeight(dialog.fontMetrics().height() + 4);
          grid->addWidget(part, r + top, at);
        }
      }
      continue;
    }
    if (headed) addHeading(ToQt(page.headings[std::size_t(c)]), width, QString("heading%1").arg(c), at, false);
    for (int r = 0; r < ListPage::kRows; ++r) {
      QLabel* cell = Cell(ToQt(page.cells[r][c]), width, &dialog);
      cell->setObjectName(QString::number(1700 + 13 * c + r));
      cell->setMinimumHeight(dialog.fontMetrics().height() + 4);
      grid->addWidget(cell, r + top, at);
    }
    ++at;
  }
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  // Stays Cancel unless a button is clicked, so closing the window or pressing Escape counts as
  // Cancel, even on a page that offers only OK.
  ListReply reply = ListReply::Cancel;
  // The click handler refers to the dialog and the reply, which both outlive exec(), but copies
  // the result, since that parameter is gone by the time of a click.
  auto addButton = [&](const char* text, int id, ListReply result, bool isDefault) {
    auto* button = new QPushButton(text, &dialog);
    button->setObjectName(QString::number(id));
    button->setDefault(isDefault);
    QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, &reply, result] {
      reply = result;
      dialog.accept();
    });
    buttons->addWidget(button);
    if (isDefault) button->setFocus();
  };
  if (page.full) {
    addButton("More", 2418, ListReply::More, true);
    addButton("Cancel", 2, ListReply::Cancel, false);
  } else {
    addButton("OK", 2416, ListReply::Ok, true);
  }
  buttons->addStretch();
  auto* layout = new QVBoxLayout(&dialog);
  // One size for every page and list, whatever the rows hold.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  dialog.exec();
  return reply;
}

std::optional<int> ShowSelectionList(const QString& caption, const std::vector<std::string>& lines,
                                     QWidget* parent, int current) {
  QDialog dialog(parent);
  dialog.setObjectName("819");
  dialog.setWindowTitle(caption);
  auto* list = new QListWidget(&dialog);
  list->setObjectName("4200");
  for (const std::string& line : lines) list->addItem(ToQt(line));
  // A line out of range falls back to the first. In an empty list there is no row to select, and
  // the current row stays -1.
  list->setCurrentRow(current >= 0 && current < list->count() ? current : 0);
  list->setFocus();
  auto* ok = new QPushButton("OK", &dialog);
  ok->setObjectName("1");
  ok->setDefault(true);
  auto* cancel = new QPushButton("Cancel", &dialog);
  cancel->setObjectName("2");
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  // The click has already made its line the current one, so accepting is enough.
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(&dialog);
  layout->addWidget(list, 1);
  layout->addLayout(buttons);
  // The row test covers OK pressed on an empty list, which is answered like Cancel.
  if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0) return std::nullopt;
  return list->currentRow();
}

namespace {

// Draws on a painter it does not own, so it must not outlive it. Each call sets its own pen, so a
// dotted line's colour and style do not carry over to the next one.
class PainterCanvas final : public Canvas {
 public:
  explicit PainterCanvas(QPainter& painter) : p_(painter) {}
  void Line(int x1, int y1, int x2, int y2) override {
    p_.setPen(QPen(Qt::black, 1));
    p_.drawLine(x1, y1, x2, y2);
  }
  void DottedLine(int x1, int y1, int x2, int y2, Rgb c) override {
    p_.setPen(QPen(QColor(c.red, c.green, c.blue), 1, Qt::DotLine));
    p_.drawLine(x1, y1, x2, y2);
  }
  void Text(int x, int y, TextAlign align, std::string_view text) override {
    p_.setPen(Qt::black);
    const QString shown = ToQt(text);
    const int width = p_.fontMetrics().horizontalAdvance(shown);
    // x is the left edge, the middle or the right edge of the text: one 40 pixels wide at x = 100
    // starts at 100, 80 or 60. y is the top, while drawText wants the baseline, hence the ascent
    // added below.
    const int left = align == TextAlign::Left ? x : align == TextAlign::Centre ? x - width / 2 : x - width;
    p_.drawText(left, y + p_.fontMetrics().ascent(), shown);
  }

 private:
  QPainter& p_;
};

// Keeps only a reference to the view, which must live as long as the dialog; ShowGraphDialog
// ensures this by not returning before the dialog closes.
class GraphDialog : public QDialog {
 public:
  GraphDialog(const GraphView& graph, QWidget* parent) : QDialog(parent), graph_(graph) {
    setObjectName("GRAPH");
    setWindowTitle(ToQt(graph.caption));
    // Wide enough that a day is two whole pixels (12c / 365 with c = W / 14),
    // so the year of weeks spans the twelve month columns.
    resize(860, 480);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("1");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addStretch();
  }

 protected:
  // Paints the whole picture anew each time, at the dialog's present size, so resizing rescales
  // it. The OK button is a child widget and appears on top. A view without a paint function leaves
  // the window white.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    PainterCanvas canvas(painter);
    if (graph_.paint) graph_.paint(canvas, width(), height());
  }

 private:
  const GraphView& graph_;
};

}  // namespace

void ShowGraphDialog(const GraphView& graph, QWidget* parent) {
  GraphDialog dialog(graph, parent);
  dialog.exec();
}

NoticeBox::NoticeBox(QWidget* parent) : QFrame(parent) {
  setObjectName("817");
  setFrameStyle(QFrame::Box | QFrame::Plain);
  // A child widget is see-through by default; without this the parent's background would show
  // inside the frame.
  setAutoFillBackground(true);
  auto* text = new QLabel("Please wait..", this);
  text->setAlignment(Qt::AlignCenter);
  text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  resize(220, 80);
}

}  // namespace ct::qt
