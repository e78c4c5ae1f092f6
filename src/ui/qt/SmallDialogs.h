#pragma once
// The list window, the selection list, the "Please wait.." notice and the graph.

#include <QDialog>
#include <QFrame>
#include <optional>
#include <string>
#include <vector>

#include "platform/Ui.h"

namespace ct::qt {

// One page of the list window (resource 815): the page's headings over 13
// rows of 4 cells, texts to the left and amounts to the right, its number in
// the title; one fixed size for every page.
ListReply ShowListWindow(const ListPage& page, QWidget* parent);

// The selection list (resource 819), opening on line `current`: the chosen
// line, or nothing on Cancel.
std::optional<int> ShowSelectionList(const QString& caption, const std::vector<std::string>& lines,
                                     QWidget* parent, int current = 0);

// The graph dialog: an OK button at the top right, the picture painted below.
void ShowGraphDialog(const GraphView& graph, QWidget* parent);

// "Please wait..": a bordered box without title bar over the main window.
class NoticeBox : public QFrame {
  Q_OBJECT
 public:
  explicit NoticeBox(QWidget* parent);
};

}  // namespace ct::qt
