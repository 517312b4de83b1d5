#pragma once
// One captured brush of a file, as the library lists it.

#include "presets/Velmira.CapturedLibrary.CBRFileFormat.h"
#include "presets/Velmira.PresetFile.Item.h"

extern template class TPresetFileItem<TCapturedCBRTraits>;
using TCapturedItem = TPresetFileItem<TCapturedCBRTraits>;
