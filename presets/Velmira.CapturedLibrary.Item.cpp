/*
 * Gives the linker the item template that its header declares extern.
 */
#include "presets/Velmira.CapturedLibrary.Item.h"

template class TPresetFileItem<TCapturedCBRTraits>;
