#pragma once
// The identifiers of the keyboard shortcuts that the palettes answer.

#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <QString>

// The shortcut of a custom action, such as "SwapColors".
TKeyboardShortcutId CustomShortcutId(const QString& action);
// The shortcut of a tool.
TKeyboardShortcutId ToolShortcutId(TToolName tool);
// False for the tools that take no shortcut: Unknown, Playback and the two transform tools.
bool IsToolShortcutSupported(TToolName tool);
