/*
 * Converts the view box's colour and line width to session text and back. Formatting gives text
 * that the parsers accept, while unusable text yields none, which leaves the choice of a default
 * to the caller.
 */
#include "ui/palettes/NavigatorFrameUnit.Settings.h"

namespace {

std::optional<uint8_t> ViewBoxColorChannel(const QString& text, int index) {
  // Index 1 of "FF8000" picks "80", which becomes 128.
  const QString pair = text.mid(index * 2, 2);
  // toUInt would also take a sign or blanks; only two hexadecimal digits count.
  for (const QChar c : pair)
    if (!c.isDigit() && !QStringLiteral("abcdefABCDEF").contains(c))
      return std::nullopt;
  bool ok = false;
  const uint value = pair.toUInt(&ok, 16);
  if (!ok)
    return std::nullopt;
  return uint8_t(value);
}

} // namespace

QString FormatViewBoxColor(TColorRGB8 color) {
  // Padding each channel to two digits keeps the length at the six the parser demands: red 255,
  // green 128, blue 0 gives "FF8000".
  return QStringLiteral("%1%2%3")
      .arg(color.R, 2, 16, QLatin1Char('0'))
      .arg(color.G, 2, 16, QLatin1Char('0'))
      .arg(color.B, 2, 16, QLatin1Char('0'))
      .toUpper();
}

std::optional<TColorRGB8> ParseViewBoxColor(const QString& text) {
  if (text.size() != 6)
    return std::nullopt;
  const std::optional<uint8_t> r = ViewBoxColorChannel(text, 0), g = ViewBoxColorChannel(text, 1),
                               b = ViewBoxColorChannel(text, 2);
  if (!r || !g || !b)
    return std::nullopt;
  // The struct takes blue first, the text red first.
  return TColorRGB8{*b, *g, *r};
}

QString FormatViewBoxLineWidth(TViewBoxOverlayLineWidth width) {
  return width == TViewBoxOverlayLineWidth::Thin ? QStringLiteral("Thin") : QStringLiteral("Thick");
}

std::optional<TViewBoxOverlayLineWidth> ParseViewBoxLineWidth(const QString& text) {
  if (text.compare(QLatin1String("Thin"), Qt::CaseInsensitive) == 0)
    return TViewBoxOverlayLineWidth::Thin;
  if (text.compare(QLatin1String("Thick"), Qt::CaseInsensitive) == 0)
    return TViewBoxOverlayLineWidth::Thick;
  return std::nullopt;
}
