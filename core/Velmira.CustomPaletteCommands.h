#pragma once
// The values of custom palette commands as their buttons read them: tools by value name, menu
// items by their decimal shortcut id.

#include "core/contracts/Velmira.Interfaces.CustomPalettes.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"

// (SelectTool, the tool's value name).
TCustomPaletteCommand CreateToolCommand(TToolName tool);
// The tool a SelectTool value names, ignoring case; the brush for a text that names no tool or
// a tool that takes no shortcut (Unknown, Playback, the two transform tools).
TToolName CustomPaletteToolOf(const QString& value);
// The menu shortcut id of a ClickMenu value; 0 for a text that is no decimal number or lies
// outside 0 to 4294967295.
TKeyboardShortcutId CustomPaletteMenuIdOf(const QString& value);
