/*
 * Maps action names and tools to shortcut identifiers through the shared helper, with 0 for an
 * unknown name.
 */
#include "ui/palettes/Velmira.Palettes.Shortcuts.h"

TKeyboardShortcutId CustomShortcutId(const QString& action) {
  const std::optional<TKeyboardShortcutsCustom> custom = KeyboardShortcutsCustomOf(action);
  return custom ? GetCustomShortcutId(*custom) : 0;
}

TKeyboardShortcutId ToolShortcutId(TToolName tool) { return GetToolShortcutId(tool); }
