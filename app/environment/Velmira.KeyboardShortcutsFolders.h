#pragma once
// Where the keyboard-shortcut sets live, from the program's folders.

#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"

class TKeyboardShortcutsFolders : public IKeyboardShortcutsFolders {
public:
  TKeyboardShortcutsPaths Paths() const override;
};

void RegisterKeyboardShortcutsFoldersTypes();
