/*
 * Converts session text to typed values and booleans back to text. The strict readers answer none
 * for unusable text, letting the caller keep its setting, whereas the lenient one always produces
 * a number.
 */
#include "tools/Velmira.Tools.Painting.SessionValues.h"

#include <algorithm>
#include <limits>

QString SessionBooleanText(bool value) { return value ? QStringLiteral("-1") : QStringLiteral("0"); }

std::optional<bool> SessionBoolean(const QString& text) {
  bool ok = false;
  const qlonglong number = text.toLongLong(&ok);
  if (ok)
    return number != 0;
  if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
    return true;
  if (text.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
    return false;
  return std::nullopt;
}

std::optional<uint32_t> SessionNumber(const QString& text, uint32_t max) {
  bool ok = false;
  // Read as signed 64-bit, so "-1" is seen as negative and refused instead of wrapping to a large
  // unsigned value.
  const qlonglong number = text.toLongLong(&ok);
  if (!ok || number < 0 || number > qlonglong(max))
    return std::nullopt;
  return uint32_t(number);
}

int32_t SessionLenientNumber(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i].isSpace())
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
    negative = text[i++] == u'-';
  int base = 10;
  // The sign comes before the prefix: "-$1F" gives -31, and "x10" gives 16.
  if (i < text.size() && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
    base = 16;
    i += 2;
  }
  // One above the largest int32_t, the magnitude of the smallest. Capping here at each digit keeps
  // the 64-bit product from overflowing however long the text is; the final clamp brings a
  // positive 2147483648 down to 2147483647.
  constexpr int64_t Limit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
  int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    // QChar::isDigit also accepts digits of other scripts, for which subtracting '0' would be
    // wrong, hence the ASCII check.
    const int digit = QChar::isDigit(text[i].unicode()) && text[i].unicode() < 128 ? text[i].unicode() - u'0'
                      : base == 16 && text[i].toLower() >= u'a' && text[i].toLower() <= u'f'
                          ? text[i].toLower().unicode() - u'a' + 10
                          : -1;
    if (digit < 0)
      break;
    magnitude = std::min(magnitude * base + digit, Limit);
  }
  const int64_t value = negative ? -magnitude : magnitude;
  return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::optional<QString> SessionValue(const TSessionValues& values, const QString& key) {
  const auto found = values.find(key);
  // A present but empty value is returned as such, distinct from a missing key.
  return found != values.end() ? std::optional<QString>(found->second) : std::nullopt;
}
