#pragma once
// The editing keys of the text editor: Return splits the caret's line, Tab inserts two
// spaces, Delete and Backspace remove a character or join two lines.

#include "tools/Velmira.Tools.Text.KeyHandler.ChangedInfo.h"

#include <QStringList>

#include <cstdint>

class TTextToolCaret;

// Return and Backspace give Complete (Backspace None at the very start), Delete Complete or
// None when nothing was removed, Tab CurrentLine.
TTextToolChangedInfo TextToolEdit(QStringList& lines, TTextToolCaret& caret, uint16_t key);
