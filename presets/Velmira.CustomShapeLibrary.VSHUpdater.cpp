/*
 * Instantiates the preset file updater template for the custom shape traits.
 */
#include "presets/Velmira.CustomShapeLibrary.VSHUpdater.h"

template class TPresetFileUpdater<TCustomShapeVSHTraits>;
