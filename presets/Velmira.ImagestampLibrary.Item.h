#pragma once
// One image stamp of a file, as the library lists it.

#include "presets/Velmira.ImagestampLibrary.IMSFileFormat.h"
#include "presets/Velmira.PresetFile.Item.h"

extern template class TPresetFileItem<TImagestampIMSTraits>;
using TImagestampItem = TPresetFileItem<TImagestampIMSTraits>;
