/*
 * The updater's template code is generated here, not in including files.
 */
#include "presets/Velmira.CapturedLibrary.CBRUpdater.h"

template class TPresetFileUpdater<TCapturedCBRTraits>;
