/*
 * Converts between pixels and lengths, and builds short texts for numbers, byte counts and
 * durations. Lengths go through inches in double precision and are narrowed or rounded once, at
 * the end. The size and duration texts pick a unit by range, format the number and join it with
 * the translated unit word; fractions go through FormatFloat.
 */
#include "core/Velmira.UnitConversion.h"

#include "engine/base/ZTK.Rounding.h"

#include <QLocale>

#include <cmath>

namespace {
constexpr double FallbackDpi = 72.0;

// The fallback also keeps the division away from zero.
double InchesOf(int32_t pixels, int32_t dpi) { return double(pixels) / (dpi > 0 ? double(dpi) : FallbackDpi); }

QString Joined(const QString& number, const char* word, const ILocalization& translator) {
  return QStringLiteral("%1 %2").arg(number, translator.TranslateText(QLatin1String(word)));
}

struct TFloatFormat {
  int MinDecimals = 0;
  int MaxDecimals = 0;
};

TFloatFormat ParseFloatFormat(const QString& format) {
  TFloatFormat result;
  const qsizetype point = format.indexOf(QLatin1Char('.'));
  if (point >= 0) {
    const QString decimals = format.mid(point + 1);
    // Counts marks after the point only: "0.##" gives 0 and 2, "0.0#" gives 1 and 2, and a format
    // without a point gives no decimals.
    result.MinDecimals = int(decimals.count(QLatin1Char('0')));
    result.MaxDecimals = result.MinDecimals + int(decimals.count(QLatin1Char('#')));
  }
  return result;
}
}  // namespace

float PixelsToInches(int32_t pixels, int32_t dpi) { return float(InchesOf(pixels, dpi)); }
float PixelsToCentimeters(int32_t pixels, int32_t dpi) { return float(InchesOf(pixels, dpi) * 2.54); }
float PixelsToMillimeters(int32_t pixels, int32_t dpi) { return float(InchesOf(pixels, dpi) * 25.4); }

int32_t InchesToPixels(float value, int32_t dpi) { return RoundToInt32(double(value) * dpi); }
int32_t CentimetersToPixels(float value, int32_t dpi) { return RoundToInt32(double(value) * dpi / 2.54); }
int32_t MillimetersToPixels(float value, int32_t dpi) { return RoundToInt32(double(value) * dpi / 25.4); }

QString FormatFloat(const QString& floatFormat, double value) {
  const TFloatFormat format = ParseFloatFormat(floatFormat);
  const double scale = std::pow(10.0, format.MaxDecimals);
  // The float format rounds halves away from zero.
  const double magnitude = std::round(std::abs(value) * scale) / scale;
  QString text = QString::number(magnitude, 'f', format.MaxDecimals);
  const qsizetype point = text.indexOf(QLatin1Char('.'));
  if (point >= 0) {
    qsizetype keep = text.size();
    // Drops trailing zeros down to the required decimals. With "0.##", 1.5 is "1.50" and becomes
    // "1.5"; 2 is "2.00", loses both zeros and then the point as well.
    while (keep > point + 1 + format.MinDecimals && text.at(keep - 1) == QLatin1Char('0'))
      --keep;
    text.truncate(keep == point + 1 ? point : keep);
    if (keep > point + 1)
      text.replace(point, 1, QLocale().decimalPoint());
  }
  // A value that rounds to zero gets no minus sign: -0.001 with "0.##" gives "0".
  return value < 0 && magnitude != 0 ? QLatin1Char('-') + text : text;
}

QString FormatByteSizeEx(int64_t bytes, const QString& floatFormat, const ILocalization& translator) {
  if (bytes < 1024)
    return Joined(QString::number(bytes), "bytes", translator);
  if (bytes <= 1048575)
    return Joined(QString::number(bytes / 1024), "KB", translator);
  if (bytes > 1073741823)
    return Joined(FormatFloat(floatFormat, double(bytes) / 1073741824.0), "GB", translator);
  // Just below the GB limit rounding reaches the next thousand: 1073741823 bytes give "1024 MB".
  return Joined(FormatFloat(floatFormat, double(bytes) / 1048576.0), "MB", translator);
}

QString FormatByteSize(int64_t bytes, const ILocalization& translator) {
  return FormatByteSizeEx(bytes, QStringLiteral("0.##"), translator);
}

QString FormatDuration(std::chrono::nanoseconds duration, const ILocalization& translator) {
  const int64_t ms = RoundToInt64(double(duration.count()) / 1e6);
  if (ms < 1000)
    return Joined(QStringLiteral("1"), "seconds", translator);
  // The range is chosen after rounding, so 59.7 seconds become 60 and read "1 minutes", never "60
  // seconds"; 90 seconds give "1.5 minutes".
  const int64_t seconds = RoundToInt64(double(ms) / 1000.0);
  if (seconds < 60)
    return Joined(QString::number(seconds), "seconds", translator);
  return Joined(FormatFloat(QStringLiteral("0.##"), double(seconds) / 60.0), "minutes", translator);
}
