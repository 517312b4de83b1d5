/*
 * Instantiates the preset file reader template for the custom shape traits.
 */
#include "presets/Velmira.CustomShapeLibrary.VSHReader.h"

template class TPresetFileReader<TCustomShapeVSHTraits>;
