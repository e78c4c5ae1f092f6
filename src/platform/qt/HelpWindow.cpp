/*
 * Shows the manual, read from the program's own Qt resources, in a modal window and moves to the
 * first match of the topic.
 */
#include "platform/qt/HelpWindow.h"

#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace ct::qt {

void ShowHelpWindow(const QString& topic, QWidget* parent) {
  QDialog window(parent);
  window.setObjectName("help");
  window.setWindowTitle("Cinetrove help");
  window.resize(720, 560);
  auto* text = new QTextBrowser(&window);
  QFile manual(":/docs/manual.md");
  if (manual.open(QIODevice::ReadOnly)) text->setMarkdown(QString::fromUtf8(manual.readAll()));
  // The search runs on the loaded text, so it must follow setMarkdown(); an unmatched topic leaves
  // the manual at its top.
  if (!topic.isEmpty()) text->find(topic);
  auto* close = new QPushButton("OK", &window);
  close->setDefault(true);
  QObject::connect(close, &QPushButton::clicked, &window, &QDialog::accept);
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(text);
  layout->addWidget(close, 0, Qt::AlignRight);
  window.exec();
}

}  // namespace ct::qt
