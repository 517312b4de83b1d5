/*
 * Fills translated formats in one pass from left to right and writes decimal numbers by the
 * default locale.
 */
#include "tools/Velmira.Tools.Base.Text.h"

#include <QLocale>

QString ToolText(const ILocalization& localization, const QString& format, std::initializer_list<QString> args) {
  const QString translated = localization.TranslateText(format);
  QString text;
  const QString* next = args.begin();
  for (qsizetype i = 0; i < translated.size(); ++i) {
    // The bound on i + 1 keeps a '%' at the very end as plain text. Inserted arguments are not
    // scanned again, so an argument that itself contains "%s" is shown as it is.
    const bool placeholder = translated[i] == u'%' && i + 1 < translated.size() &&
                             (translated[i + 1] == u's' || translated[i + 1] == u'd');
    if (placeholder && next != args.end()) {
      text += *next++;
      ++i;
    } else {
      text += translated[i];
    }
  }
  return text;
}

QString ToolNumberText(double value) {
  QLocale locale;
  locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
  QString text = locale.toString(value, 'f', 2);
  const QString decimal = locale.decimalPoint();
  // With two decimals, 1.50 becomes 1.5, and 2.00 loses both zeros and then the separator. The
  // loop stops at the separator, so 100.00 ends as 100 and not as 1.
  if (text.contains(decimal)) {
    while (text.endsWith(locale.zeroDigit()))
      text.chop(locale.zeroDigit().size());
    if (text.endsWith(decimal))
      text.chop(decimal.size());
  }
  return text;
}

QString ToolPlaceSizeText(const ILocalization& localization, int64_t x, int64_t y, int64_t width, int64_t height) {
  const QString pixels = localization.TranslateText(QStringLiteral("pixels"));
  const auto line = [&](const char* format, int64_t value) {
    return ToolText(localization, QString::fromLatin1(format), {QString::number(value), pixels});
  };
  return line("X: %d %s", x) + QStringLiteral("\r\n") + line("Y: %d %s", y) + QStringLiteral("\r\n") +
         line("W: %d %s", width) + QStringLiteral("\r\n") + line("H: %d %s", height);
}
