/*
 * Holds the font settings of the text tool and moves them between three places: the tool itself, a
 * text layer and the session's stored values. CopyTo and CopyFrom exchange them with a layer,
 * EqualsTo compares the two, and LoadFromSession and SaveToSession turn them from and into text.
 * An empty font name stands for the default font, which Font() fills in wherever the name is
 * handed out.
 */
#include "tools/Velmira.Tools.Text.Settings.h"

#include "document/fonts/Core.FontEngine.DefaultFontName.h"
#include "tools/Velmira.Tools.Painting.SessionValues.h"

#include <array>
#include <cctype>
#include <limits>
#include <optional>

namespace {

// Loading and saving share these keys; a changed key no longer finds the value stored under the
// old one.
const QString TextFontKey = QStringLiteral("Text.Font");
const QString TextStyleKey = QStringLiteral("Text.Style");
const QString TextSizeKey = QStringLiteral("Text.Size");
const QString TextAntiAliasKey = QStringLiteral("Text.AntiAlias");
const QString TextColorKey = QStringLiteral("Text.Color");
const QString TextStrikeoutKey = QStringLiteral("Text.Strikeout");
const QString TextUnderlineKey = QStringLiteral("Text.Underline");
const QString TextKerningKey = QStringLiteral("Text.Kerning");
const QString TextAllCapsKey = QStringLiteral("Text.AllCaps");
const QString TextTrackingKey = QStringLiteral("Text.Tracking");
const QString TextLeadingKey = QStringLiteral("Text.Leading");
const QString TextAlignmentKey = QStringLiteral("Text.Alignment");

// The order must follow the ordinals of TLayerFontStyle, because SaveToSession uses the style as
// an index here. The names themselves are what the session stores, so renaming one affects values
// already saved.
const std::array<QString, 4> TextStyleNames = {QStringLiteral("Regular"), QStringLiteral("Bold"),
                                               QStringLiteral("Italic"), QStringLiteral("BoldItalic")};
// The same rule holds for the ordinals of TLayerTextAlignment.
const std::array<QString, 3> TextAlignmentNames = {QStringLiteral("Left"), QStringLiteral("Center"),
                                                   QStringLiteral("Right")};

std::optional<int16_t> TextTrackingValue(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  // Checked before the cast, which would turn 40000 into -25536 instead of refusing it.
  if (!ok || value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
    return std::nullopt;
  return int16_t(value);
}

// Exactly six hexadecimal digits, red, green, blue.
std::optional<TColorRGB8> TextColorValue(const QString& text) {
  // Also keeps the indexing below within the text, as the loop reads up to index 5.
  if (text.size() != 6)
    return std::nullopt;
  uint8_t rgb[3];
  for (int i = 0; i < 3; ++i) {
    bool ok = false;
    const uint value = text.mid(i * 2, 2).toUInt(&ok, 16);
    // toUInt accepts a sign or blanks; only two hexadecimal digits count.
    if (!ok || !isxdigit(text[i * 2].toLatin1()) || !isxdigit(text[i * 2 + 1].toLatin1()))
      return std::nullopt;
    rgb[i] = uint8_t(value);
  }
  // The colour's members start with blue, while the text starts with red. "FF8000" is read as 255,
  // 128, 0 and passed on as 0, 128, 255.
  return TColorRGB8{rgb[2], rgb[1], rgb[0]};
}

}  // namespace

QString TextToolColorText(TColorRGB8 color) {
  // Each part is padded to two digits, so that 5 becomes "05"; without that the text could be
  // shorter than the six digits TextColorValue demands.
  return QStringLiteral("%1%2%3")
      .arg(color.R, 2, 16, QLatin1Char('0'))
      .arg(color.G, 2, 16, QLatin1Char('0'))
      .arg(color.B, 2, 16, QLatin1Char('0'))
      .toUpper();
}

TTextToolSettings::TTextToolSettings() { Reset(); }

// The font is cleared, not set to a name, so Font() gives the default again. The colour is not
// among the values reset here and keeps what it had.
void TTextToolSettings::Reset() {
  FFont.clear();
  FStyle = TLayerFontStyle::Regular;
  FSize = 8;
  FAntiAlias = true;
  FStrikeout = false;
  FUnderline = false;
  FKerning = false;
  FAllCaps = false;
  FTracking = 0;
  FLeading = 100;
  FAlignment = TLayerTextAlignment::Left;
}

// The default is looked up at each call and not stored in FFont.
QString TTextToolSettings::Font() const { return FFont.isEmpty() ? DefaultFontName() : FFont; }

// Gathers the five separate flags into the one set a layer takes; CopyFrom takes the set apart
// again, so a new option has to be added in both.
TLayerFontOptions TTextToolSettings::GetFontOptions() const {
  TLayerFontOptions options;
  if (FAntiAlias)
    options.Include(TLayerFontOption::AntiAlias);
  if (FStrikeout)
    options.Include(TLayerFontOption::StrikeOut);
  if (FUnderline)
    options.Include(TLayerFontOption::Underline);
  if (FAllCaps)
    options.Include(TLayerFontOption::AllCaps);
  if (FKerning)
    options.Include(TLayerFontOption::Kerning);
  return options;
}

// Only sets the values. Rendering is a separate step, which TTextToolLayerUpdater::UpdateLayer
// takes by calling UpdateText afterwards.
void TTextToolSettings::CopyTo(TTextLayer& layer) const {
  layer.SetFontName(Font());
  layer.SetFontSize(FSize);
  layer.SetFontStyle(FStyle);
  layer.SetFontColor(FColor);
  layer.SetFontTracking(FTracking);
  layer.SetFontLeading(FLeading);
  layer.SetTextAlignment(FAlignment);
  layer.SetFontOptions(GetFontOptions());
}

void TTextToolSettings::CopyFrom(const TTextLayer& layer) {
  FFont = layer.FontName();
  // Keeps the low 16 bits: a size of 65544 becomes 8.
  FSize = uint16_t(layer.FontSize());
  FStyle = layer.FontStyle();
  FColor = layer.FontColor();
  // Goes through the unsigned type to take the low 16 bits and then reads them as signed, so 65526
  // becomes -10.
  FTracking = int16_t(uint16_t(layer.FontTracking()));
  FLeading = uint16_t(layer.FontLeading());
  FAlignment = layer.TextAlignment();
  const TLayerFontOptions options = layer.FontOptions();
  FAntiAlias = options.Contains(TLayerFontOption::AntiAlias);
  FStrikeout = options.Contains(TLayerFontOption::StrikeOut);
  FUnderline = options.Contains(TLayerFontOption::Underline);
  FAllCaps = options.Contains(TLayerFontOption::AllCaps);
  FKerning = options.Contains(TLayerFontOption::Kerning);
}

// Compares Font() and not FFont, so an unset font equals a layer that carries the default font's
// name, just as CopyTo would leave it. Numbers are compared with the layer's own values without
// cutting these to 16 bits first.
bool TTextToolSettings::EqualsTo(const TTextLayer& layer) const {
  return Font() == layer.FontName() && FSize == layer.FontSize() && FStyle == layer.FontStyle() &&
         FColor == layer.FontColor() && FTracking == layer.FontTracking() && FLeading == layer.FontLeading() &&
         FAlignment == layer.TextAlignment() && GetFontOptions() == layer.FontOptions();
}

// Each call joins a key, a parser for its text and a setter for the field, so the settings are
// read independently of one another.
void TTextToolSettings::LoadFromSession(const TSessionValues& values) {
  // Any text is accepted as a font name, and an empty one leads back to the default through
  // Font().
  ReadSessionValue(values, TextFontKey, [](const QString& t) { return std::optional<QString>(t); },
                   [this](const QString& v) { FFont = v; });
  ReadSessionValue(
      values, TextStyleKey, [](const QString& t) { return SessionEnumeration<TLayerFontStyle>(TextStyleNames, t); },
      [this](TLayerFontStyle v) { FStyle = v; });
  // 65535 is the largest number the 16-bit field can hold, which the cast in the setter depends
  // on.
  ReadSessionValue(values, TextSizeKey, [](const QString& t) { return SessionNumber(t, 65535); },
                   [this](uint32_t v) { FSize = uint16_t(v); });
  ReadSessionValue(values, TextAntiAliasKey, SessionBoolean, [this](bool v) { FAntiAlias = v; });
  ReadSessionValue(values, TextColorKey, TextColorValue, [this](TColorRGB8 v) { FColor = v; });
  ReadSessionValue(values, TextStrikeoutKey, SessionBoolean, [this](bool v) { FStrikeout = v; });
  ReadSessionValue(values, TextUnderlineKey, SessionBoolean, [this](bool v) { FUnderline = v; });
  ReadSessionValue(values, TextKerningKey, SessionBoolean, [this](bool v) { FKerning = v; });
  ReadSessionValue(values, TextAllCapsKey, SessionBoolean, [this](bool v) { FAllCaps = v; });
  // Tracking has its own parser because it can be negative, down to -32768.
  ReadSessionValue(values, TextTrackingKey, TextTrackingValue, [this](int16_t v) { FTracking = v; });
  ReadSessionValue(values, TextLeadingKey, [](const QString& t) { return SessionNumber(t, 65535); },
                   [this](uint32_t v) { FLeading = uint16_t(v); });
  ReadSessionValue(
      values, TextAlignmentKey,
      [](const QString& t) { return SessionEnumeration<TLayerTextAlignment>(TextAlignmentNames, t); },
      [this](TLayerTextAlignment v) { FAlignment = v; });
}

void TTextToolSettings::SaveToSession(TSessionValues& values) const {
  // Writes the name in effect, so an unset font is saved under the default's name and is an
  // explicit choice once loaded again.
  values[TextFontKey] = Font();
  // The style serves as an index, so its ordinal must be below 4; for the alignment further down
  // the limit is 3.
  values[TextStyleKey] = TextStyleNames[std::size_t(FStyle)];
  values[TextSizeKey] = QString::number(FSize);
  values[TextAntiAliasKey] = SessionBooleanText(FAntiAlias);
  // Written as six digits, red first, the form that TextColorValue reads back.
  values[TextColorKey] = TextToolColorText(FColor);
  values[TextStrikeoutKey] = SessionBooleanText(FStrikeout);
  values[TextUnderlineKey] = SessionBooleanText(FUnderline);
  values[TextKerningKey] = SessionBooleanText(FKerning);
  values[TextAllCapsKey] = SessionBooleanText(FAllCaps);
  values[TextTrackingKey] = QString::number(FTracking);
  values[TextLeadingKey] = QString::number(FLeading);
  values[TextAlignmentKey] = TextAlignmentNames[std::size_t(FAlignment)];
}
