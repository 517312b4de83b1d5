#pragma once
// Edits captured-brush files in place and migrates those of versions 30 and 40.

#include "presets/Velmira.CapturedLibrary.CBRFileFormat.h"
#include "presets/Velmira.PresetFile.Updater.h"

extern template class TPresetFileUpdater<TCapturedCBRTraits>;
using TCapturedCBRUpdater = TPresetFileUpdater<TCapturedCBRTraits>;
