#pragma once
// The main window's menu bar as custom palettes see it: menu items are found by their shortcut
// id (the hash of their object name) among the items whose shortcut mode is Dynamic.

#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"

class QAction;
class QMenuBar;
class QWidget;

// The main window's menu bar; null while there is no main window.
QMenuBar* CustomPaletteMenuBar();
// Whether the item takes a shortcut of its own ("shortCutMode" is Dynamic).
bool IsDynamicMenuItem(const QAction& item);
// The first item without sub-items, depth-first in menu order, whose shortcut id is id and whose
// mode is Dynamic; null when none is.
QAction* FindCustomPaletteMenuItem(QMenuBar& menuBar, TKeyboardShortcutId id);
// The item a ClickMenu command runs: the item of id, else File > New ("MenuNewDocument").
QAction* CustomPaletteMenuItem(QMenuBar& menuBar, TKeyboardShortcutId id);
// Lets the main window refresh the state of its items, as opening a menu does.
void RefreshCustomPaletteMenus(QMenuBar& menuBar);
// The main window; null while there is none.
QWidget* CustomPaletteMainWindow();
