#pragma once
// Edits image stamp files in place and migrates those of versions 20 and 30.

#include "presets/Velmira.ImagestampLibrary.IMSFileFormat.h"
#include "presets/Velmira.PresetFile.Updater.h"

extern template class TPresetFileUpdater<TImagestampIMSTraits>;
using TImagestampIMSUpdater = TPresetFileUpdater<TImagestampIMSTraits>;
