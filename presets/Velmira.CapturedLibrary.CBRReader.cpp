/*
 * Emits the reader's code once; the header's extern declaration relies on it.
 */
#include "presets/Velmira.CapturedLibrary.CBRReader.h"

template class TPresetFileReader<TCapturedCBRTraits>;
