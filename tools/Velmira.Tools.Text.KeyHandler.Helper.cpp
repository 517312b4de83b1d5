/*
 * Sorts a key press into the kind that decides which part of the editor handles it. The virtual
 * key code is looked at first, then Ctrl with a letter, and the typed character last.
 */
#include "tools/Velmira.Tools.Text.KeyHandler.Helper.h"

#include <QChar>

bool IsTextToolCharacter(char16_t c) {
  const QChar ch(c);
  // Must come before isSpace, which is also true for control characters such as tab, CR and LF.
  if (ch.category() == QChar::Other_Control)
    return false;
  if (ch.isSpace())
    return true;
  switch (ch.category()) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other:
      return true;
    // A character above U+FFFF comes as two surrogate code units, and each of them ends here.
    default:
      return false;
  }
}

TTextToolKeyKind TextToolKeyKindOf(const TToolKeyboardEventData& data) {
  switch (data.Key) {
    case TextToolKey::End:
    case TextToolKey::Home:
    case TextToolKey::Left:
    case TextToolKey::Up:
    case TextToolKey::Right:
    case TextToolKey::Down:
      return TTextToolKeyKind::Navigation;
    case TextToolKey::Backspace:
    case TextToolKey::Tab:
    case TextToolKey::Return:
    case TextToolKey::Delete:
      return TTextToolKeyKind::Misc;
    default:
      break;
  }
  // Ctrl with another letter goes on to the character test, where KeyChar decides: a control
  // character gives None, a printable one counts as typed text.
  if (data.Shift.Contains(TShiftStateFlag::Ctrl) &&
      (data.Key == TextToolKey::C || data.Key == TextToolKey::V || data.Key == TextToolKey::X))
    return TTextToolKeyKind::Shortcut;
  if (IsTextToolCharacter(data.KeyChar))
    return TTextToolKeyKind::Text;
  return TTextToolKeyKind::None;
}
