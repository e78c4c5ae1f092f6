#include "ui/qt/HelpWindow.h"

#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace ct::qt {
namespace {

void ShowBlock(QTextBrowser* text, const QTextBlock& block) {
  // From the end back up, the heading comes to rest at the top of the view.
  text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
  text->setTextCursor(QTextCursor(block));
  text->ensureCursorVisible();
}

// The first heading for which `matches` holds.
template <class Matches>
void ShowHeading(QTextBrowser* text, Matches matches) {
  for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() == 0 || !matches(block.text())) continue;
    ShowBlock(text, block);
    return;
  }
}

// A heading's name in the manual's links, as the manual's readers elsewhere
// make it: small letters, blanks as "-", other signs left out.
QString Anchor(const QString& heading) {
  QString anchor;
  for (const QChar c : heading.toLower()) {
    if (c.isLetterOrNumber() || c == '-')
      anchor += c;
    else if (c == ' ')
      anchor += '-';
  }
  return anchor;
}

// The next place of `wanted` after the cursor, from the top again at the end.
bool FindNext(QTextBrowser* text, const QString& wanted) {
  if (wanted.isEmpty()) return true;
  if (text->find(wanted)) return true;
  text->moveCursor(QTextCursor::Start);
  return text->find(wanted);
}

}  // namespace

void ShowHelpWindow(const QString& topic, QWidget* parent) {
  QDialog window(parent);
  window.setObjectName("help");
  window.setWindowTitle("Cinetrove help");
  window.resize(720, 560);
  auto* text = new QTextBrowser(&window);
  text->setObjectName("manual");
  text->setSearchPaths({":/docs"});  // the manual's pictures
  QFile manual(":/docs/manual.md");
  if (manual.open(QIODevice::ReadOnly)) text->setMarkdown(QString::fromUtf8(manual.readAll()));
  // The contents' links name sections of this same text.
  text->setOpenLinks(false);
  QObject::connect(text, &QTextBrowser::anchorClicked, text, [text](const QUrl& link) {
    const QString section = link.fragment();
    if (!section.isEmpty()) ShowHeading(text, [&](const QString& heading) { return Anchor(heading) == section; });
  });

  auto* search = new QLineEdit(&window);
  search->setObjectName("search");
  search->setPlaceholderText("Find in the manual");
  search->setClearButtonEnabled(true);
  auto* notFound = new QLabel(&window);
  notFound->setObjectName("notFound");
  // Typing looks from the top, Enter for the next place.
  QObject::connect(search, &QLineEdit::textEdited, text, [text, notFound](const QString& wanted) {
    text->moveCursor(QTextCursor::Start);
    notFound->setText(FindNext(text, wanted) ? QString() : QString("Not found"));
  });
  QObject::connect(search, &QLineEdit::returnPressed, text, [text, search, notFound] {
    notFound->setText(FindNext(text, search->text()) ? QString() : QString("Not found"));
  });
  auto* find = new QHBoxLayout;
  find->addWidget(new QLabel("Find:", &window));
  find->addWidget(search, 1);
  find->addWidget(notFound);

  auto* close = new QPushButton("OK", &window);
  // Enter belongs to the search field; OK and Escape close the window.
  close->setAutoDefault(false);
  QObject::connect(close, &QPushButton::clicked, &window, &QDialog::accept);
  auto* layout = new QVBoxLayout(&window);
  layout->addLayout(find);
  layout->addWidget(text);
  layout->addWidget(close, 0, Qt::AlignRight);
  // Shown and laid out first, so that the heading can be brought to the top.
  window.setWindowModality(Qt::ApplicationModal);
  window.show();
  ShowHeading(text, [&](const QString& heading) { return heading.compare(topic, Qt::CaseInsensitive) == 0; });
  text->setFocus();
  window.exec();
}

}  // namespace ct::qt
