#pragma once
// What the keyboard-shortcut editor tells the rest of the program: the names it shows for the
// tools (which the document frames' status bar shows for the active tool as well) and the
// custom actions, and which keys make shortcuts.

#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <QString>

class IKeyboardShortcutsEditorHelper {
public:
  virtual ~IKeyboardShortcutsEditorHelper() = default;
  // The tool's translated display name; "---" for a tool that has none.
  virtual QString GetToolName(TToolName name) const = 0;
  // The action's translated display name; "---" outside the actions.
  virtual QString GetCustomName(TKeyboardShortcutsCustom custom) const = 0;
  // A menu shortcut holds Ctrl, or is a bare F1 to F12.
  virtual bool IsValidMenuShortcut(TShortCut shortcut) const = 0;
  // A tool shortcut is a bare letter A to Z.
  virtual bool IsValidToolShortcut(TShortCut shortcut) const = 0;
  // Keys that never make a shortcut; without allowSpecialKeys also Escape, Delete and the
  // navigation keys.
  virtual bool IsInvalidKey(uint16_t key, bool allowSpecialKeys) const = 0;
};
