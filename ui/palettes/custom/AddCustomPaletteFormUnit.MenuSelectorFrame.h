#pragma once
// The main menu as a tree to pick a menu command from: every top menu, and below it the items
// that take a shortcut of their own (shortcut mode Dynamic) and the submenus that hold one.

#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"

#include <QWidget>

class QMenuBar;
class QStandardItem;
class QStandardItemModel;
class TOVTTreeView;

class TMenuSelectorFrame : public QWidget {
  Q_OBJECT

public:
  // Without a menu bar the tree stays empty.
  explicit TMenuSelectorFrame(QMenuBar* menuBar, QWidget* parent = nullptr);

  // The selected node's shortcut id; 0 for none, a top menu or a submenu without an id.
  TKeyboardShortcutId GetValue() const;
  TOVTTreeView* MenuView() const { return FMenuView; }
  // The node whose id is id, selected; false when none has it.
  bool Select(TKeyboardShortcutId id);

private:
  TOVTTreeView* FMenuView = nullptr;
  QStandardItemModel* FModel = nullptr;
};
