/*
 * Copies a menu bar into a tree from which the user picks a menu entry, identified by its shortcut
 * id. The constructor walks the menus once and stores each id in the item's data; later changes to
 * the menu bar do not reach the tree. GetValue and Select then work on that stored id alone, one
 * reading it from the current item and the other searching for it.
 */
#include "ui/palettes/custom/AddCustomPaletteFormUnit.MenuSelectorFrame.h"

#include "core/Velmira.KeyboardShortcuts.IdHelper.h"
#include "ui/controls/OVT.FMX.TreeView.h"
#include "ui/palettes/custom/CustomFrameUnit.MainMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <functional>

namespace {
constexpr int MenuIdRole = Qt::UserRole;

// Drops the mnemonic marker, so "&File" reads "File".
QString MenuText(const QAction& item) { return QString(item.text()).remove(QLatin1Char('&')); }

// An item without sub-items that takes a shortcut, or a submenu with one such direct entry.
bool Qualifies(const QAction& item) {
  if (!item.menu())
    return !item.isSeparator() && IsDynamicMenuItem(item);
  // Looks at direct entries only: a submenu whose suitable entries all lie one level deeper does
  // not qualify, and Offer then leaves out that whole branch.
  for (const QAction* child : item.menu()->actions())
    if (!child->menu() && !child->isSeparator() && IsDynamicMenuItem(*child))
      return true;
  return false;
}

void Offer(QStandardItem& node, QAction& item) {
  if (!Qualifies(item))
    return;
  auto* child = new QStandardItem(MenuText(item));
  child->setEditable(false);
  // Submenus carry an id as well, taken from their action's object name, so they can be chosen
  // like plain entries.
  child->setData(GetMenuShortcutId(item.objectName()), MenuIdRole);
  node.appendRow(child);
  if (item.menu())
    for (QAction* sub : item.menu()->actions())
      Offer(*child, *sub);
}
} // namespace

TMenuSelectorFrame::TMenuSelectorFrame(QMenuBar* menuBar, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("MenuSelectorFrame"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FMenuView = new TOVTTreeView(this);
  FMenuView->setObjectName(QStringLiteral("MenuView"));
  FMenuView->setHeaderHidden(true);
  FModel = new QStandardItemModel(FMenuView);
  FMenuView->setModel(FModel);
  layout->addWidget(FMenuView);
  // Without a menu bar the tree stays empty and GetValue answers 0.
  if (!menuBar)
    return;
  for (QAction* top : menuBar->actions()) {
    if (!top->menu())
      continue;
    auto* node = new QStandardItem(MenuText(*top));
    node->setEditable(false);
    // Top menus are headings and hold 0, the same answer GetValue gives when nothing is current.
    // As the first one starts out current, the value is 0 until an entry is picked.
    node->setData(0u, MenuIdRole);
    FModel->appendRow(node);
    for (QAction* item : top->menu()->actions())
      Offer(*node, *item);
  }
  if (FModel->rowCount() > 0)
    FMenuView->setCurrentIndex(FModel->index(0, 0));
}

TKeyboardShortcutId TMenuSelectorFrame::GetValue() const {
  const QModelIndex index = FMenuView->currentIndex();
  return index.isValid() ? index.data(MenuIdRole).toUInt() : 0;
}

bool TMenuSelectorFrame::Select(TKeyboardShortcutId id) {
  // Starts at the first row and descends into children, stopping at the first hit; if two items
  // share an id, the earlier one is selected. When nothing matches, the current item stays as it
  // was.
  const QModelIndexList found =
      FModel->match(FModel->index(0, 0), MenuIdRole, id, 1, Qt::MatchExactly | Qt::MatchRecursive);
  if (found.isEmpty())
    return false;
  FMenuView->setCurrentIndex(found.first());
  FMenuView->scrollTo(found.first());
  return true;
}
