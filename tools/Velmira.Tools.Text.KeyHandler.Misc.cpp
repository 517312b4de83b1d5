/*
 * Carries out the editing keys on the list of lines and the caret, which change together.
 * TextToolEdit picks the function for the key, and the result tells how much to render. Return and
 * Tab first make sure that the caret's line exists; Delete and Backspace cope with a missing line
 * instead of making one.
 */
#include "tools/Velmira.Tools.Text.KeyHandler.Misc.h"

#include "tools/Velmira.Tools.Text.Caret.h"
#include "tools/Velmira.Tools.Text.KeyHandler.Helper.h"
#include "tools/Velmira.Tools.Text.KeyHandler.Text.h"

#include <algorithm>

namespace {

bool HasTextLine(const QStringList& lines, int32_t line) { return line >= 0 && line < lines.size(); }

int32_t LengthOfText(const QString& line) { return int32_t(std::min<qsizetype>(line.size(), INT32_MAX)); }

TTextToolChangedInfo SplitLine(QStringList& lines, TTextToolCaret& caret) {
  // Has to come before the reference below is taken, because appending lines can move the strings.
  EnsureTextToolCaretLine(lines, caret);
  const int32_t l = caret.Line();
  QString& line = lines[l];
  const qsizetype at = std::max(caret.Character(), 0);
  QString tail;
  // A caret at or beyond the end leaves the tail empty. With "abcd" and the caret at 2, the lines
  // become "ab" and "cd" and the caret goes to the start of "cd".
  if (at < line.size()) {
    tail = line.mid(at);
    line.truncate(at);
  }
  caret.MoveTo(l + 1, 0);
  lines.insert(l + 1, tail);
  return TTextToolChangedInfo::Complete();
}

TTextToolChangedInfo DeleteForward(QStringList& lines, TTextToolCaret& caret) {
  const int32_t l = caret.Line(), c = caret.Character();
  if (!HasTextLine(lines, l))
    return TTextToolChangedInfo::None();
  if (c >= 0 && c < lines.at(l).size()) {
    lines[l].remove(c, 1);
    return TTextToolChangedInfo::Complete();
  }
  // Reached at or beyond the line's end: the next line is pulled up, and the caret stays since the
  // text before it is unchanged.
  if (HasTextLine(lines, l + 1)) {
    lines[l].append(lines.at(l + 1));
    lines.removeAt(l + 1);
    return TTextToolChangedInfo::Complete();
  }
  return TTextToolChangedInfo::None();
}

TTextToolChangedInfo DeleteBackward(QStringList& lines, TTextToolCaret& caret) {
  const int32_t l = caret.Line(), c = caret.Character();
  if (l <= 0 && c <= 0)
    return TTextToolChangedInfo::None();
  if (c <= 0) {
    // Measured before the append, because the caret belongs at the seam: "cd" joined to "ab" gives
    // "abcd" with the caret at 2.
    const int32_t joined = HasTextLine(lines, l - 1) ? LengthOfText(lines.at(l - 1)) : 0;
    if (HasTextLine(lines, l)) {
      if (HasTextLine(lines, l - 1))
        lines[l - 1].append(lines.at(l));
      lines.removeAt(l);
    }
    // Here l is at least 1, since the first test has dealt with the start of the text.
    caret.MoveTo(l - 1, joined);
    return TTextToolChangedInfo::Complete();
  }
  if (!HasTextLine(lines, l)) {
    caret.MoveTo(l, c - 1);
    return TTextToolChangedInfo::None();
  }
  // A caret beyond the line's end (placed so by code) removes the last character.
  const int32_t at = std::min(c, LengthOfText(lines.at(l)));
  // With "abc" and the caret at 5, at is 3, the "c" goes and the caret lands at 2. On an empty
  // line at is 0 and nothing is removed.
  if (at > 0)
    lines[l].remove(at - 1, 1);
  caret.MoveTo(l, std::max(at - 1, 0));
  return TTextToolChangedInfo::Complete();
}

}  // namespace

TTextToolChangedInfo TextToolEdit(QStringList& lines, TTextToolCaret& caret, uint16_t key) {
  switch (key) {
    case TextToolKey::Return:
      return SplitLine(lines, caret);
    case TextToolKey::Delete:
      return DeleteForward(lines, caret);
    case TextToolKey::Tab:
      InsertTextToolText(lines, caret, QStringLiteral("  "));
      return TTextToolChangedInfo::CurrentLine();
    case TextToolKey::Backspace:
      return DeleteBackward(lines, caret);
    default:
      return TTextToolChangedInfo::None();
  }
}
