#pragma once
// The menu bar built from the command registry, with the status-bar help of each
// item and menu title, and the greying and ticks refreshed whenever a menu opens.

#include <QObject>
#include <QString>
#include <map>
#include <string_view>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace ct {
struct Shop;
}

namespace ct::qt {

class CommandMenus : public QObject {
  Q_OBJECT
 public:
  CommandMenus(QMenuBar* bar, const Shop& shop);

  // Greys and ticks every item as the shop stands now.
  void Refresh();
  QAction* Action(int command) const;
  const std::vector<QMenu*>& menus() const { return menus_; }

 signals:
  void commandChosen(int command);
  // A menu of the bar has closed.
  void menuClosed();

 private:
  QMenu* AddMenu(QWidget* parent, std::string_view title, int titleHelp);

  const Shop& shop_;
  std::vector<QMenu*> menus_;  // the bar's, left to right
  std::map<int, QAction*> actions_;
};

// A menu text as Qt shows it: the key hint after "\b" goes to the right.
QString MenuText(std::string_view text);

}  // namespace ct::qt
