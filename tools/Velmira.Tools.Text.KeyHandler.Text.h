#pragma once
// Typing into the text editor's lines: the caret's line is made when it does not exist yet,
// and the character goes in before the caret.

#include "tools/Velmira.Tools.Text.KeyHandler.ChangedInfo.h"

#include <QStringList>

class TTextToolCaret;

// Appends empty lines until the caret's line exists; when any was appended the caret goes
// to character 0. A caret above the first line goes to line 0.
void EnsureTextToolCaretLine(QStringList& lines, TTextToolCaret& caret);
// Inserts text into the caret's line before the caret (at the line's end when the caret is
// beyond it) and puts the caret after it.
void InsertTextToolText(QStringList& lines, TTextToolCaret& caret, const QString& text);
// Types one character: CurrentLine; a character 0 changes nothing and gives None.
TTextToolChangedInfo TextToolType(QStringList& lines, TTextToolCaret& caret, char16_t character);
