/*
 * Moves the four crop settings to and from the session's text values. Loading and saving share the
 * key constants, so what one writes the other finds.
 */
#include "tools/crop/Velmira.Tools.Crop.Settings.h"

#include "tools/Velmira.Tools.Painting.SessionValues.h"

namespace {

const QString RatioKey = QStringLiteral("Crop.Ratio");
const QString WidthKey = QStringLiteral("Crop.Width");
const QString HeightKey = QStringLiteral("Crop.Height");
const QString ShieldKey = QStringLiteral("Crop.Shield");

// Gives ReadSessionValue a reader that takes just the text.
std::optional<int32_t> Lenient(const QString& text) { return SessionLenientNumber(text); }

}  // namespace

// Each key is read by itself, so a missing width, for example, does not stop the height from
// loading.
void TCropToolSettings::LoadFromSession(const TSessionValues& values) {
  ReadSessionValue(values, RatioKey, SessionBoolean, [this](bool v) { FRatio = v; });
  ReadSessionValue(values, WidthKey, Lenient, [this](int32_t v) { FSize.cx = v; });
  ReadSessionValue(values, HeightKey, Lenient, [this](int32_t v) { FSize.cy = v; });
  ReadSessionValue(values, ShieldKey, SessionBoolean, [this](bool v) { FShield = v; });
}

void TCropToolSettings::SaveToSession(TSessionValues& values) const {
  values[RatioKey] = SessionBooleanText(FRatio);
  values[WidthKey] = QString::number(FSize.cx);
  values[HeightKey] = QString::number(FSize.cy);
  values[ShieldKey] = SessionBooleanText(FShield);
}
