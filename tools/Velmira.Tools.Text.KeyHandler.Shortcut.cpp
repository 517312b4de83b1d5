/*
 * Moves text between the editor's lines and the clipboard. Copy and cut hand over the full list of
 * lines; paste first breaks the clipboard's lines into pieces without CR LF and then merges these
 * into the text at the caret. Cut clears the text only after the copy has succeeded.
 * TextToolShortcut chooses among them by key code and does not test Ctrl itself, which
 * TextToolKeyKindOf has done before.
 */
#include "tools/Velmira.Tools.Text.KeyHandler.Shortcut.h"

#include "document/Core.Layer.h"
#include "tools/Velmira.Tools.Text.Caret.h"
#include "tools/Velmira.Tools.Text.KeyHandler.Helper.h"
#include "tools/Velmira.Tools.Text.KeyHandler.Text.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

const QString LineBreak = QStringLiteral("\r\n");

// False when there was text the clipboard did not take.
bool CopyText(const QStringList& lines, IClipboard* clipboard) {
  // Empty text counts as copied even without a clipboard, so cut still goes on to clear the lines
  // and reports Complete.
  if (JoinTextLines(lines).isEmpty())
    return true;
  return clipboard && SetTextToolClipboardText(*clipboard, lines);
}

}  // namespace

bool SetTextToolClipboardText(IClipboard& clipboard, const QStringList& lines) {
  auto data = std::make_shared<TClipboardTextData>();
  data->Lines = lines;
  return clipboard.SetData(std::move(data));
}

QStringList GetTextToolClipboardText(IClipboard& clipboard) {
  // The cast gives null both for no data and for data of another type.
  const auto data = std::dynamic_pointer_cast<TClipboardTextData>(clipboard.GetData());
  if (!data || data->Lines.isEmpty() || (data->Lines.size() == 1 && data->Lines.front().isEmpty()))
    return {};
  // Flattens the lines: "a CR LF b" followed by "c" gives the three pieces a, b and c.
  QStringList pieces;
  pieces.reserve(data->Lines.size());
  for (const QString& line : data->Lines) {
    if (line.contains(LineBreak))
      pieces.append(line.split(LineBreak, Qt::KeepEmptyParts));
    else
      pieces.append(line);
  }
  return pieces;
}

TTextToolChangedInfo PasteTextToolPieces(QStringList& lines, TTextToolCaret& caret, const QStringList& pieces) {
  if (pieces.isEmpty())
    return TTextToolChangedInfo::None();
  if (lines.isEmpty()) {
    lines.append(QString());
    caret.MoveTo(0, caret.Character());
  }
  EnsureTextToolCaretLine(lines, caret);
  const int32_t l = caret.Line();
  const QString& line = lines.at(l);
  const qsizetype at = std::clamp<qsizetype>(caret.Character(), 0, line.size());
  // Both are copies, so the reference line is no longer needed once lines is changed below.
  QString head = line.left(at), rest = line.mid(at);
  // The number of line breaks pasted, and so the number of lines added.
  const qsizetype k = pieces.size() - 1;
  if (k == 0) {
    // Pasting "XY" at column 1 of "abc" gives "aXYbc" with the caret at 3.
    const qsizetype end = head.size() + pieces.front().size();
    lines[l] = head + pieces.front() + rest;
    caret.MoveTo(l, int32_t(std::min<qsizetype>(end, INT32_MAX)));
    return TTextToolChangedInfo::Complete();
  }
  // One new list: inserting the pieces one by one would move the lines after them each time.
  QStringList result;
  result.reserve(lines.size() + k);
  // The strings are moved out of the old list, which must not be read for them again; it is
  // replaced as a whole below. Line l is not moved, as head and rest already hold its text.
  for (qsizetype i = 0; i < l; ++i)
    result.append(std::move(lines[i]));
  // Pasting p, q and r at column 1 of "ab" gives the lines "ap", "q" and "rb".
  result.append(head + pieces.front());
  for (qsizetype i = 1; i < k; ++i)
    result.append(pieces.at(i));
  result.append(pieces.at(k) + rest);
  for (qsizetype i = l + 1; i < lines.size(); ++i)
    result.append(std::move(lines[i]));
  lines = std::move(result);
  // The column counts the last piece alone, because that piece starts its line. In the example
  // above the caret ends up two lines down at column 1, before the "b".
  caret.MoveTo(int32_t(std::min<qsizetype>(l + k, INT32_MAX)),
               int32_t(std::min<qsizetype>(pieces.at(k).size(), INT32_MAX)));
  return TTextToolChangedInfo::Complete();
}

TTextToolChangedInfo TextToolShortcut(QStringList& lines, TTextToolCaret& caret, IClipboard* clipboard, uint16_t key) {
  switch (key) {
    case TextToolKey::C:
      // The result can be ignored here, since a refused copy loses no text.
      CopyText(lines, clipboard);
      return TTextToolChangedInfo::None();
    case TextToolKey::X:
      // Text the clipboard did not take stays where it is.
      if (!CopyText(lines, clipboard))
        return TTextToolChangedInfo::None();
      // Leaves no line at all, not one empty line; the next typing or paste makes the first line
      // again.
      lines.clear();
      caret.Reset();
      return TTextToolChangedInfo::Complete();
    case TextToolKey::V:
      if (!clipboard || clipboard->GetContent() != TClipboardContent::Text)
        return TTextToolChangedInfo::None();
      return PasteTextToolPieces(lines, caret, GetTextToolClipboardText(*clipboard));
    default:
      return TTextToolChangedInfo::None();
  }
}
