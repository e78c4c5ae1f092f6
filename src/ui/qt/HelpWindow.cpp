#include "ui/qt/HelpWindow.h"

#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace ct::qt {
namespace {

void ShowHeading(QTextBrowser* text, const QString& topic) {
  for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() == 0 || block.text().compare(topic, Qt::CaseInsensitive) != 0) continue;
    // From the end back up, the heading comes to rest at the top of the view.
    text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
    text->setTextCursor(QTextCursor(block));
    text->ensureCursorVisible();
    return;
  }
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
  auto* close = new QPushButton("OK", &window);
  close->setDefault(true);
  QObject::connect(close, &QPushButton::clicked, &window, &QDialog::accept);
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(text);
  layout->addWidget(close, 0, Qt::AlignRight);
  // Shown and laid out first, so that the heading can be brought to the top.
  window.setWindowModality(Qt::ApplicationModal);
  window.show();
  ShowHeading(text, topic);
  window.exec();
}

}  // namespace ct::qt
