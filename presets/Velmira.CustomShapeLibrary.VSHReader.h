#pragma once
// Reads custom shape files: lists their live entries, each with its figures decoded.

#include "presets/Velmira.CustomShapeLibrary.VSHFileFormat.h"
#include "presets/Velmira.PresetFile.Reader.h"

extern template class TPresetFileReader<TCustomShapeVSHTraits>;

using TCustomShapeVSHReader = TPresetFileReader<TCustomShapeVSHTraits>;
