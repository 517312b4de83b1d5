#include "tools/selection/Velmira.Tools.Selection.Base.h"

void TSelectionToolBase::LoadSettings(const TSessionValues& values) { FSettings.LoadFromSession(values); }

void TSelectionToolBase::SaveSettings(TSessionValues& values) const { FSettings.SaveToSession(values); }
