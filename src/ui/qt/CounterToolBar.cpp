/*
 * Builds the toolbar from the shell's command list and passes clicks and day choices on as
 * signals. A button's place in that list also selects its picture, so the two orders must agree.
 * Neither the buttons nor the day list take the keyboard focus.
 */
#include "ui/qt/CounterToolBar.h"

#include <QAction>
#include <QComboBox>

#include "ui/qt/CounterPictures.h"
#include "ui/qt/QtText.h"
#include "shell/CommandViews.h"

namespace ct::qt {

CounterToolBar::CounterToolBar(QWidget* parent) : QToolBar(parent), dayList_(new QComboBox(this)) {
  setObjectName("1");
  setMovable(false);
  setFloatable(false);
  setIconSize(QSize(kToolbarPictureSize, kToolbarPictureSize));
  setToolButtonStyle(Qt::ToolButtonIconOnly);
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(true);  // over the black of the counter

  const std::span<const int> commands = ToolbarCommands();
  for (std::size_t i = 0; i < commands.size(); ++i) {
    if (int(i) == kToolbarFirstGroup) addSeparator();
    const int command = commands[i];
    QAction* action = addAction(QIcon(ToolbarPicture(int(i))), QString());
    action->setObjectName(QString("tool%1").arg(command));
    action->setToolTip(ToQt(ToolTipText(command)));
    connect(action, &QAction::triggered, this, [this, command] { emit commandChosen(command); });
    // Each button is a widget with a focus policy of its own, and exists only once its action has
    // been added.
    widgetForAction(action)->setFocusPolicy(Qt::NoFocus);
  }
  addSeparator();

  dayList_->setObjectName("8002");
  dayList_->setToolTip("Add reservation");
  dayList_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  dayList_->setMaxVisibleItems(6);
  // The list opens on a click and gives the keyboard back when it closes.
  dayList_->setFocusPolicy(Qt::NoFocus);
  addWidget(dayList_);
  // The activated signal comes only from the operator's choice, so refilling the list in SetDays
  // reports no day.
  connect(dayList_, &QComboBox::activated, this, &CounterToolBar::dayChosen);
}

void CounterToolBar::SetDays(const std::vector<std::string>& days) {
  dayList_->clear();
  for (const std::string& day : days) dayList_->addItem(ToQt(day));
  dayList_->setCurrentIndex(0);
}

QWidget* CounterToolBar::Button(int command) const {
  // Finds the action by the object name given in the constructor.
  auto* action = findChild<QAction*>(QString("tool%1").arg(command));
  return action ? widgetForAction(action) : nullptr;
}

}  // namespace ct::qt
