#pragma once
// The caret moves of the text editor: arrows, Home and End. They change no text.

#include "tools/Velmira.Tools.Text.KeyHandler.ChangedInfo.h"

#include <QStringList>

#include <cstdint>

class TTextToolCaret;

// Moves the caret over lines for the key (End, Home, Left, Up, Right or Down); a move with
// nothing to move to leaves it. Always None: nothing needs rendering.
TTextToolChangedInfo TextToolNavigate(const QStringList& lines, TTextToolCaret& caret, uint16_t key);
