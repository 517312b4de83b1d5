#include "tools/magicwand/Velmira.Tools.MagicWand.Settings.h"

#include "tools/Velmira.Tools.Painting.SessionValues.h"
#include "tools/selection/Velmira.Tools.Selection.Settings.h"

#include <array>

namespace {

const QString ModeKey = QStringLiteral("MagicWand.Mode");
const QString ToleranceKey = QStringLiteral("MagicWand.Tolerance");
const QString AntiAliasKey = QStringLiteral("MagicWand.AntiAlias");
const QString ContiguousKey = QStringLiteral("MagicWand.Contiguous");
const QString AllLayerKey = QStringLiteral("MagicWand.AllLayer");
const QString SampleSizeKey = QStringLiteral("MagicWand.SampleSize");

const std::array<QString, 3> SampleSizeNames = {QStringLiteral("One"), QStringLiteral("Three"), QStringLiteral("Five")};

}  // namespace

void TMagicWandToolSettings::LoadFromSession(const TSessionValues& values) {
  ReadSessionValue(
      values, ModeKey, [](const QString& text) { return SessionEnumeration<TZTKSelectionAddMode>(SelectionAddModeNames(), text); },
      [this](TZTKSelectionAddMode v) { FMode = v; });
  ReadSessionValue(values, ToleranceKey, [](const QString& text) { return SessionNumber(text, 255); },
                   [this](uint32_t v) { FTolerance = uint8_t(v); });
  ReadSessionValue(values, AntiAliasKey, SessionBoolean, [this](bool v) { FAntiAlias = v; });
  ReadSessionValue(values, ContiguousKey, SessionBoolean, [this](bool v) { FContiguous = v; });
  ReadSessionValue(values, AllLayerKey, SessionBoolean, [this](bool v) { FAllLayer = v; });
  ReadSessionValue(
      values, SampleSizeKey,
      [](const QString& text) { return SessionEnumeration<TMagicWandToolSampleSize>(SampleSizeNames, text); },
      [this](TMagicWandToolSampleSize v) { FSampleSize = v; });
}

void TMagicWandToolSettings::SaveToSession(TSessionValues& values) const {
  values[ModeKey] = SelectionAddModeNames()[std::size_t(FMode)];
  values[ToleranceKey] = QString::number(FTolerance);
  values[AntiAliasKey] = SessionBooleanText(FAntiAlias);
  values[ContiguousKey] = SessionBooleanText(FContiguous);
  values[AllLayerKey] = SessionBooleanText(FAllLayer);
  values[SampleSizeKey] = SampleSizeNames[std::size_t(FSampleSize)];
}
