/*
 * Turns the menu registry into Qt menus and reports each chosen item as a command number, without
 * running anything itself. The constructor builds the whole tree once and files the items by
 * command; Refresh then walks that map to bring greying and ticks in line with the shop, which is
 * held by reference and must outlive this object.
 */
#include "ui/qt/CommandMenus.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>

#include "ui/qt/QtText.h"
#include "shell/CommandViews.h"
#include "shell/MenuState.h"

namespace ct::qt {
namespace {

// Grey items can be highlighted, so that their help still shows in the status bar.
class MenuStyle final : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

// One for the program, living as long as the application, as the menus may
// outlast any window's teardown.
QStyle* SharedMenuStyle() {
  // The pointer clears itself when the application deletes the style, so a later call makes a new
  // one. QWidget::setStyle takes no ownership, hence the parent set below.
  static QPointer<QStyle> style;
  if (!style) {
    style = new MenuStyle;
    style->setParent(QCoreApplication::instance());
  }
  return style;
}

}  // namespace

// Qt sets whatever follows a tab in a menu text in the shortcut column.
QString MenuText(std::string_view text) { return ToQt(text).replace('\b', '\t'); }

CommandMenus::CommandMenus(QMenuBar* bar, const Shop& shop)
    : QObject(bar), shop_(shop) {
  bar->setObjectName("Cinetrove32");
  for (const MenuEntry& top : MenuBar()) {
    QMenu* menu = AddMenu(bar, top.text, top.titleHelp);
    bar->addMenu(menu);
    menus_.push_back(menu);
    // Every opening refreshes the whole bar, as the greying depends on the shop.
    connect(menu, &QMenu::aboutToShow, this, &CommandMenus::Refresh);
    connect(menu, &QMenu::aboutToHide, this, &CommandMenus::menuClosed);

    // Submenus wait here to be filled, which replaces recursion. Each is added to its parent at
    // once, so the order on screen holds although its entries come later.
    std::vector<std::pair<QMenu*, std::span<const MenuEntry>>> pending{{menu, top.entries}};
    while (!pending.empty()) {
      auto [into, entries] = pending.back();
      pending.pop_back();
      for (const MenuEntry& entry : entries) {
        switch (entry.kind) {
          case MenuEntry::Kind::Separator: into->addSeparator(); break;
          case MenuEntry::Kind::Submenu: {
            QMenu* sub = AddMenu(into, entry.text, entry.titleHelp);
            into->addMenu(sub);
            pending.emplace_back(sub, entry.entries);
            break;
          }
          case MenuEntry::Kind::Item: {
            const int command = entry.command;
            QAction* action = into->addAction(MenuText(entry.text));
            action->setObjectName(QString::number(command));
            action->setStatusTip(ToQt(HelpText(command)));
            action->setCheckable(HasCheckMark(command));
            connect(action, &QAction::triggered, this, [this, command] { emit commandChosen(command); });
            // One action is kept for each number; a command listed twice would have only its last
            // item refreshed.
            actions_[command] = action;
            break;
          }
        }
      }
    }
  }
  Refresh();
}

QMenu* CommandMenus::AddMenu(QWidget* parent, std::string_view title, int titleHelp) {
  auto* menu = new QMenu(MenuText(title), parent);
  menu->setObjectName(QString("menu%1").arg(titleHelp));
  menu->setStyle(SharedMenuStyle());
  menu->menuAction()->setStatusTip(ToQt(HelpText(titleHelp)));
  return menu;
}

void CommandMenus::Refresh() {
  for (const auto& [command, action] : actions_) {
    action->setEnabled(IsMenuItemEnabled(shop_, command));
    // Qt flips a tick by itself on a click; this sets it back to the shop's state. setChecked does
    // not emit triggered, so no command runs.
    if (action->isCheckable()) action->setChecked(IsMenuItemTicked(shop_, command));
  }
}

QAction* CommandMenus::Action(int command) const {
  const auto at = actions_.find(command);
  return at == actions_.end() ? nullptr : at->second;
}

}  // namespace ct::qt
