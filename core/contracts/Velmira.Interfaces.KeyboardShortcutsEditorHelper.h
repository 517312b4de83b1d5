#pragma once
// What the keyboard-shortcut editor tells the rest of the program: the names it shows for the
// tools, which the document frames' status bar shows for the active tool as well.

#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <QString>

class IKeyboardShortcutsEditorHelper {
public:
  virtual ~IKeyboardShortcutsEditorHelper() = default;
  // The tool's translated display name.
  virtual QString GetToolName(TToolName name) const = 0;
};
