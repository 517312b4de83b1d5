#pragma once
// Reads image stamp files: lists their live entries and reads one stamp's strip.

#include "presets/Velmira.ImagestampLibrary.IMSFileFormat.h"
#include "presets/Velmira.PresetFile.Reader.h"

extern template class TPresetFileReader<TImagestampIMSTraits>;
using TImagestampIMSReader = TPresetFileReader<TImagestampIMSTraits>;
