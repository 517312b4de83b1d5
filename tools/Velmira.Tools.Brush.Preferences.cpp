/*
 * Reads the mirror colour from its hexadecimal text on top of the preferences loaded by the base
 * class.
 */
#include "tools/Velmira.Tools.Brush.Preferences.h"

#include "core/Core.Logging.h"

std::optional<TColorRGB8> ColorRGB8FromHex(const QString& text) {
  if (text.size() != 6)
    return std::nullopt;
  // Checked by hand because toUInt also accepts a prefix such as in "0x12AB".
  for (const QChar c : text) {
    if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
      return std::nullopt;
  }
  const uint32_t rgb = text.toUInt(nullptr, 16);
  // Blue comes first in TColorRGB8: "90CC36" gives {0x36, 0xCC, 0x90}.
  return TColorRGB8{uint8_t(rgb & 0xFF), uint8_t((rgb >> 8) & 0xFF), uint8_t(rgb >> 16)};
}

void TBrushToolPreferences::Load() {
  TPaintingToolPreferences::Load();
  const QString text = PreferenceText(*FPreferences, TPreferencesEntry::MirrorColor, QStringLiteral("90CC36"));
  const auto color = ColorRGB8FromHex(text);
  if (!color)
    TLog<TBrushToolPreferences>::Warning("MirrorColor \"%s\" is not a colour, using 90CC36 instead", text);
  FMirrorColor = color.value_or(DefaultMirrorColor);
}
