/*
 * Puts typed text into the lines at the caret. Both typing and the Tab key go through
 * InsertTextToolText, which first has EnsureTextToolCaretLine provide the line.
 */
#include "tools/Velmira.Tools.Text.KeyHandler.Text.h"

#include "tools/Velmira.Tools.Text.Caret.h"

#include <algorithm>

void EnsureTextToolCaretLine(QStringList& lines, TTextToolCaret& caret) {
  if (caret.Line() < 0)
    caret.MoveTo(0, caret.Character());
  if (caret.Line() < lines.size())
    return;
  while (caret.Line() >= lines.size())
    lines.append(QString());
  // The new line is empty, so the old column would lie beyond its end.
  caret.MoveTo(caret.Line(), 0);
}

void InsertTextToolText(QStringList& lines, TTextToolCaret& caret, const QString& text) {
  EnsureTextToolCaretLine(lines, caret);
  // Taken only after the call above, whose appends can invalidate references into the list.
  QString& line = lines[caret.Line()];
  const qsizetype at = std::clamp<qsizetype>(caret.Character(), 0, line.size());
  line.insert(at, text);
  caret.MoveTo(caret.Line(), int32_t(std::min<qsizetype>(at + text.size(), INT32_MAX)));
}

TTextToolChangedInfo TextToolType(QStringList& lines, TTextToolCaret& caret, char16_t character) {
  if (character == 0)
    return TTextToolChangedInfo::None();
  InsertTextToolText(lines, caret, QString(QChar(character)));
  return TTextToolChangedInfo::CurrentLine();
}
