/*
 * Instantiates the image stamp item here, as its header's extern declaration requires.
 */
#include "presets/Velmira.ImagestampLibrary.Item.h"

template class TPresetFileItem<TImagestampIMSTraits>;
