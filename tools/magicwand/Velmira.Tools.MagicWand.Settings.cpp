/*
 * Translates the wand's settings to and from session text. Loading gives each key a parser and a
 * setter, and saving writes the same keys with the name tables the parsers use, so both directions
 * have to be changed together.
 */
#include "tools/magicwand/Velmira.Tools.MagicWand.Settings.h"

#include "tools/Velmira.Tools.Painting.SessionValues.h"
#include "tools/selection/Velmira.Tools.Selection.Settings.h"

#include <array>

namespace {

const QString MagicWandModeKey = QStringLiteral("MagicWand.Mode");
const QString MagicWandToleranceKey = QStringLiteral("MagicWand.Tolerance");
const QString MagicWandAntiAliasKey = QStringLiteral("MagicWand.AntiAlias");
const QString MagicWandContiguousKey = QStringLiteral("MagicWand.Contiguous");
const QString MagicWandAllLayerKey = QStringLiteral("MagicWand.AllLayer");
const QString MagicWandSampleSizeKey = QStringLiteral("MagicWand.SampleSize");

// Saving indexes this table with the enumerator's value, so the names have to follow the order of
// the enumeration. An enumerator added without a name here would index past the end.
const std::array<QString, 3> SampleSizeNames = {QStringLiteral("One"), QStringLiteral("Three"), QStringLiteral("Five")};

}  // namespace

void TMagicWandToolSettings::LoadFromSession(const TSessionValues& values) {
  ReadSessionValue(
      values, MagicWandModeKey, [](const QString& text) { return SessionEnumeration<TZTKSelectionAddMode>(SelectionAddModeNames(), text); },
      [this](TZTKSelectionAddMode v) { FMode = v; });
  // The limit of 255 keeps the cast to uint8_t lossless; without it "300" would wrap to 44.
  ReadSessionValue(values, MagicWandToleranceKey, [](const QString& text) { return SessionNumber(text, 255); },
                   [this](uint32_t v) { FTolerance = uint8_t(v); });
  ReadSessionValue(values, MagicWandAntiAliasKey, SessionBoolean, [this](bool v) { FAntiAlias = v; });
  ReadSessionValue(values, MagicWandContiguousKey, SessionBoolean, [this](bool v) { FContiguous = v; });
  ReadSessionValue(values, MagicWandAllLayerKey, SessionBoolean, [this](bool v) { FAllLayer = v; });
  ReadSessionValue(
      values, MagicWandSampleSizeKey,
      [](const QString& text) { return SessionEnumeration<TMagicWandToolSampleSize>(SampleSizeNames, text); },
      [this](TMagicWandToolSampleSize v) { FSampleSize = v; });
}

// Overwrites the wand's own entries and leaves other keys in values as they are.
void TMagicWandToolSettings::SaveToSession(TSessionValues& values) const {
  values[MagicWandModeKey] = SelectionAddModeNames()[std::size_t(FMode)];
  // The uint8_t is promoted to int here, so a tolerance of 32 is written as "32" and not as a
  // character.
  values[MagicWandToleranceKey] = QString::number(FTolerance);
  values[MagicWandAntiAliasKey] = SessionBooleanText(FAntiAlias);
  values[MagicWandContiguousKey] = SessionBooleanText(FContiguous);
  values[MagicWandAllLayerKey] = SessionBooleanText(FAllLayer);
  values[MagicWandSampleSizeKey] = SampleSizeNames[std::size_t(FSampleSize)];
}
