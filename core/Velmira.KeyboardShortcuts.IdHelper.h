#pragma once
// The ids of the keyboard shortcuts' targets: the hash of a name, so that stored sets outlive
// changes to the menus. Menu items hash their component name, tools "Tool" and their value
// name, custom actions "Custom" and theirs; the kind is not part of the hash.

#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <QString>

#include <cstdint>
#include <optional>

// The action's value name ("SwapColors"); empty outside the enumeration.
QString KeyboardShortcutsCustomToString(TKeyboardShortcutsCustom custom);
// The action whose value name is text exactly, if any.
std::optional<TKeyboardShortcutsCustom> KeyboardShortcutsCustomOf(const QString& text);

// SuperFastHash of the name's UTF-16 code units.
TKeyboardShortcutId GetMenuShortcutId(const QString& componentName);
TKeyboardShortcutId GetToolShortcutId(TToolName tool);
TKeyboardShortcutId GetCustomShortcutId(TKeyboardShortcutsCustom custom);
// False for the tools that take no shortcut: Unknown, Playback and the two transform tools.
bool IsToolShortcutSupported(TToolName tool);
