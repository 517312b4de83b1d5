/*
 * Passes session loading and saving on to the wand's settings.
 */
#include "tools/magicwand/Velmira.Tools.MagicWand.Base.h"

void TMagicWandToolBase::LoadSettings(const TSessionValues& values) { FSettings.LoadFromSession(values); }

void TMagicWandToolBase::SaveSettings(TSessionValues& values) const { FSettings.SaveToSession(values); }
