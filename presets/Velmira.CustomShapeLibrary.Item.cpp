/*
 * Instantiates the preset file item template for the custom shape traits.
 */
#include "presets/Velmira.CustomShapeLibrary.Item.h"

template class TPresetFileItem<TCustomShapeVSHTraits>;
