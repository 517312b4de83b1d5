/*
 * Carries the stamp's settings between their atomics and the session's string map; the shared ones
 * go through the common load and save, jitter and mode follow here.
 */
#include "tools/Velmira.Tools.Stamp.Settings.h"

namespace {

// Saving indexes this array with the enumerator's value, so the order must follow
// TPaintCoreCloneMode.
const std::array<QString, 3> ModeNames{QStringLiteral("SourceAreaOnly"), QStringLiteral("RepeatEdgePixels"),
                                       QStringLiteral("RepeatSourcePixels")};

}  // namespace

void TStampToolSettings::LoadFromSession(const TSessionValues& values) {
  LoadCommon(values);
  ReadSessionValue(values, Key("Jitter"), [](const QString& t) { return SessionNumber(t, 255); },
                   [this](uint32_t v) { SetJitter(uint8_t(v)); });
  ReadSessionValue(values, Key("Mode"),
                   [](const QString& t) { return SessionEnumeration<TPaintCoreCloneMode>(ModeNames, t); },
                   [this](TPaintCoreCloneMode v) { SetMode(v); });
}

void TStampToolSettings::SaveToSession(TSessionValues& values) const {
  SaveCommon(values);
  values[Key("Jitter")] = QString::number(GetJitter());
  values[Key("Mode")] = ModeNames.at(std::size_t(GetMode()));
}
