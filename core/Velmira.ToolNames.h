#pragma once
// The tools' value names, as the session and the keyboard-shortcut ids store them.

#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <QString>

// The tool's value name ("MagicWand").
QString ToolNameToString(TToolName name);
// The tool whose value name is text, ignoring case; defaultName for an empty text or one that
// names no tool.
TToolName StringToToolName(const QString& text, TToolName defaultName);
