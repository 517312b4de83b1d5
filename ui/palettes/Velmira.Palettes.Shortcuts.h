#pragma once
// The identifiers of the keyboard shortcuts that the palettes answer, by the rules of
// core/Velmira.KeyboardShortcuts.IdHelper.

#include "core/Velmira.KeyboardShortcuts.IdHelper.h"

#include <QString>

// The shortcut of a custom action by its value name, such as "SwapColors"; 0 for a name that
// is no action.
TKeyboardShortcutId CustomShortcutId(const QString& action);
// The shortcut of a tool.
TKeyboardShortcutId ToolShortcutId(TToolName tool);
