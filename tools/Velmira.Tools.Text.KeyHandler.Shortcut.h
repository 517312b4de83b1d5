#pragma once
// Copy, cut and paste in the text editor. There is no selection: copy and cut take the whole
// text, paste inserts at the caret. The clipboard holds text as lines; what was one text with
// CR LF line ends is one line per piece.

#include "core/contracts/Velmira.Interfaces.Clipboard.h"
#include "tools/Velmira.Tools.Text.KeyHandler.ChangedInfo.h"

#include <QStringList>

#include <cstdint>

class TTextToolCaret;

// Puts the lines on the clipboard as text; False when the clipboard did not take them.
bool SetTextToolClipboardText(IClipboard& clipboard, const QStringList& lines);
// The clipboard's text as pieces split at every CR LF (a lone CR or LF stays inside its piece,
// a text ending in CR LF gives an empty last piece); no pieces for no or empty text.
QStringList GetTextToolClipboardText(IClipboard& clipboard);

// Ctrl+C (None; an empty text leaves the clipboard), Ctrl+X (Complete: the text is copied,
// then all lines go and the caret returns to the start; None, keeping the text, when the
// clipboard refused it) or Ctrl+V (Complete, or None when nothing was pasted). Without a
// clipboard nothing is copied or pasted.
TTextToolChangedInfo TextToolShortcut(QStringList& lines, TTextToolCaret& caret, IClipboard* clipboard, uint16_t key);
// Pastes pieces at the caret: the first joins the text before it, the last the text after it.
TTextToolChangedInfo PasteTextToolPieces(QStringList& lines, TTextToolCaret& caret, const QStringList& pieces);
