/*
 * Moves the caret over the lines without changing them. Left and Right cross line ends, Up and
 * Down keep the column as far as the target line allows, and a line that does not exist counts as
 * having length 0.
 */
#include "tools/Velmira.Tools.Text.KeyHandler.Navigation.h"

#include "tools/Velmira.Tools.Text.Caret.h"
#include "tools/Velmira.Tools.Text.KeyHandler.Helper.h"

#include <algorithm>

namespace {

bool HasLine(const QStringList& lines, int32_t line) { return line >= 0 && line < lines.size(); }

// The length of a line that exists, else 0.
int32_t LengthOf(const QStringList& lines, int32_t line) {
  return HasLine(lines, line) ? int32_t(std::min<qsizetype>(lines.at(line).size(), INT32_MAX)) : 0;
}

}  // namespace

TTextToolChangedInfo TextToolNavigate(const QStringList& lines, TTextToolCaret& caret, uint16_t key) {
  const int32_t l = caret.Line(), c = caret.Character();
  switch (key) {
    case TextToolKey::Left:
      if (c <= 0 && l > 0)
        caret.MoveTo(l - 1, HasLine(lines, l - 1) ? LengthOf(lines, l - 1) : c);
      else if (c > 0)
        caret.MoveTo(l, c - 1);
      break;
    case TextToolKey::Right:
      // A caret beyond its line's end (placed so by code) does not move further out.
      if (HasLine(lines, l)) {
        if (c < LengthOf(lines, l))
          caret.MoveTo(l, c + 1);
        else if (HasLine(lines, l + 1))
          caret.MoveTo(l + 1, 0);
      }
      break;
    case TextToolKey::Up:
      // The column is cut to the target line and not remembered: going from column 5 through a
      // line of 2 characters leaves the caret at column 2.
      if (l >= 1)
        caret.MoveTo(l - 1, std::min(c, LengthOf(lines, l - 1)));
      break;
    case TextToolKey::Down:
      if (HasLine(lines, l + 1))
        caret.MoveTo(l + 1, std::min(c, LengthOf(lines, l + 1)));
      break;
    case TextToolKey::End:
      caret.MoveTo(l, LengthOf(lines, l));
      break;
    case TextToolKey::Home:
      caret.MoveTo(l, 0);
      break;
    default:
      break;
  }
  return TTextToolChangedInfo::None();
}
