/*
 * Adds the impasto switch to the shared fixed-brush settings; both directions must use the same
 * key, "Eraser.Impasto".
 */
#include "tools/Velmira.Tools.Eraser.Settings.h"

void TEraserToolSettings::LoadFromSession(const TSessionValues& values) {
  LoadCommon(values);
  ReadSessionValue(values, Key("Impasto"), SessionBoolean, [this](bool v) { SetImpasto(v); });
}

void TEraserToolSettings::SaveToSession(TSessionValues& values) const {
  SaveCommon(values);
  values[Key("Impasto")] = SessionBooleanText(GetImpasto());
}
