/*
 * Carries the two settings to and from the session's text values. Loading and saving share the key
 * constants and the name table, so that a saved text reads back as the same setting.
 */
#include "tools/move/Velmira.Tools.Move.Settings.h"

#include "tools/Velmira.Tools.Painting.SessionValues.h"

#include <array>

namespace {

const QString AutoSelectKey = QStringLiteral("Move.AutoSelect");
const QString ShowTransformKey = QStringLiteral("Move.ShowTransform");

// The order has to follow TMoveToolAutoSelect, since saving uses the value as an index: value 1 is
// written as "Layer".
const std::array<QString, 3> AutoSelectNames = {QStringLiteral("None"), QStringLiteral("Layer"),
                                                QStringLiteral("Group")};

}  // namespace

void TMoveToolSettings::LoadFromSession(const TSessionValues& values) {
  ReadSessionValue(
      values, AutoSelectKey,
      [](const QString& text) { return SessionEnumeration<TMoveToolAutoSelect>(AutoSelectNames, text); },
      [this](TMoveToolAutoSelect v) { FAutoSelect = v; });
  ReadSessionValue(values, ShowTransformKey, SessionBoolean, [this](bool v) { FShowTransform = v; });
}

void TMoveToolSettings::SaveToSession(TSessionValues& values) const {
  values[AutoSelectKey] = AutoSelectNames[std::size_t(FAutoSelect)];
  values[ShowTransformKey] = SessionBooleanText(FShowTransform);
}
