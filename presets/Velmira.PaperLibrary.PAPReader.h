#pragma once
// Reads paper files: lists their live entries and reads one paper's grey values as stored.

#include "presets/Velmira.PaperLibrary.PAPFileFormat.h"
#include "presets/Velmira.PresetFile.Reader.h"

extern template class TPresetFileReader<TPaperPA2Traits>;
using TPaperPAPReader = TPresetFileReader<TPaperPA2Traits>;
