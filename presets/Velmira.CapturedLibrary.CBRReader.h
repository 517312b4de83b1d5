#pragma once
// Reads captured-brush files: lists their live entries and reads one brush's grey values.

#include "presets/Velmira.CapturedLibrary.CBRFileFormat.h"
#include "presets/Velmira.PresetFile.Reader.h"

extern template class TPresetFileReader<TCapturedCBRTraits>;
using TCapturedCBRReader = TPresetFileReader<TCapturedCBRTraits>;
