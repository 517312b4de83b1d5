/*
 * Carries the lasso settings between sessions by handing the session's values straight to the
 * settings object.
 */
#include "tools/lasso/Velmira.Tools.Lasso.Base.h"

void TLassoToolBase::LoadSettings(const TSessionValues& values) { FSettings.LoadFromSession(values); }

void TLassoToolBase::SaveSettings(TSessionValues& values) const { FSettings.SaveToSession(values); }
