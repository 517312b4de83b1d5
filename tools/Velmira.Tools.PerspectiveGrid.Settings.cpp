/*
 * Converts the tool's line settings to and from session text and supplies the default colours. The
 * defaults are worked out from the preference on each call, so a save compares with the preference
 * as it is then, not as it was at construction. Colours are held as B, G, R but written as RRGGBB,
 * and both conversion functions have to keep to that order for a saved colour to load unchanged.
 */
#include "tools/Velmira.Tools.PerspectiveGrid.Settings.h"

#include "tools/Velmira.Tools.Painting.Preferences.h"
#include "tools/Velmira.Tools.Painting.SessionValues.h"

namespace {

// Loading and saving share these keys; under a changed key, values in sessions already stored
// would no longer be found.
const QString HorzVisibleKey = QStringLiteral("PerspectiveGrid.HorzVisible");
const QString HorzColorKey = QStringLiteral("PerspectiveGrid.HorzColor");
const QString VertVisibleKey = QStringLiteral("PerspectiveGrid.VertVisible");
const QString VertColorKey = QStringLiteral("PerspectiveGrid.VertColor");
const QString SpacingKey = QStringLiteral("PerspectiveGrid.Spacing");

constexpr TColorRGB8 FallbackHorzColor{255, 128, 128};  // B, G, R
constexpr TColorRGB8 FallbackVertColor{255, 0, 128};

// Reads text[at] and text[at + 1] without a length check, so the caller makes sure both exist.
// "8F" gives 8 * 16 + 15 = 143.
std::optional<uint8_t> HexPair(const QString& text, qsizetype at) {
  uint8_t value = 0;
  for (qsizetype i = at; i < at + 2; ++i) {
    const char16_t c = text[i].unicode();
    uint8_t digit;
    if (c >= u'0' && c <= u'9')
      digit = uint8_t(c - u'0');
    else if (c >= u'a' && c <= u'f')
      digit = uint8_t(c - u'a' + 10);
    else if (c >= u'A' && c <= u'F')
      digit = uint8_t(c - u'A' + 10);
    else
      return std::nullopt;
    value = uint8_t(value * 16 + digit);
  }
  return value;
}

}  // namespace

std::optional<TColorRGB8> PerspectiveGridColorFromText(const QString& text) {
  if (text.size() != 6)
    return std::nullopt;
  const std::optional<uint8_t> r = HexPair(text, 0), g = HexPair(text, 2), b = HexPair(text, 4);
  if (!r || !g || !b)
    return std::nullopt;
  return TColorRGB8{*b, *g, *r};
}

QString PerspectiveGridColorText(TColorRGB8 color) {
  // R 0, G 128, B 255 packs to 0x0080FF. The zero fill keeps the text at "0080FF"; as "80FF" it
  // would fail the length check on loading.
  const uint32_t rgb = uint32_t(color.R) << 16 | uint32_t(color.G) << 8 | color.B;
  return QStringLiteral("%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
}

TPerspectiveGridToolSettings::TPerspectiveGridToolSettings(std::shared_ptr<IPreferences> preferences)
    : FPreferences(std::move(preferences)) {
  // Set in the body because FPreferences is declared after the colours, so it would not be
  // initialised yet in their own initialisers.
  FHorzColor = DefaultHorzColor();
  FVertColor = DefaultVertColor();
}

TColorRGB8 TPerspectiveGridToolSettings::DefaultHorzColor() const {
  return PerspectiveGridColorFromText(PreferenceText(*FPreferences, TPreferencesEntry::PerspectiveGridHColor, {}))
      .value_or(FallbackHorzColor);
}

TColorRGB8 TPerspectiveGridToolSettings::DefaultVertColor() const {
  return PerspectiveGridColorFromText(PreferenceText(*FPreferences, TPreferencesEntry::PerspectiveGridVColor, {}))
      .value_or(FallbackVertColor);
}

void TPerspectiveGridToolSettings::LoadFromSession(const TSessionValues& values) {
  ReadSessionValue(values, HorzVisibleKey, SessionBoolean, [this](bool value) { FHorzVisible = value; });
  ReadSessionValue(values, HorzColorKey, PerspectiveGridColorFromText, [this](TColorRGB8 value) { FHorzColor = value; });
  ReadSessionValue(values, VertVisibleKey, SessionBoolean, [this](bool value) { FVertVisible = value; });
  ReadSessionValue(values, VertColorKey, PerspectiveGridColorFromText, [this](TColorRGB8 value) { FVertColor = value; });
  // 65535 is the largest uint16_t, so a number up to that limit survives the cast.
  ReadSessionValue(
      values, SpacingKey, [](const QString& text) { return SessionNumber(text, 65535); },
      [this](uint32_t value) { FSpacing = uint16_t(value); });
}

void TPerspectiveGridToolSettings::SaveToSession(TSessionValues& values) const {
  values[HorzVisibleKey] = SessionBooleanText(FHorzVisible);
  values[VertVisibleKey] = SessionBooleanText(FVertVisible);
  if (FHorzColor != DefaultHorzColor())
    values[HorzColorKey] = PerspectiveGridColorText(FHorzColor);
  if (FVertColor != DefaultVertColor())
    values[VertColorKey] = PerspectiveGridColorText(FVertColor);
  values[SpacingKey] = QString::number(FSpacing);
}
