/*
 * Holds the single compiled copy of the image stamp updater's template members.
 */
#include "presets/Velmira.ImagestampLibrary.IMSUpdater.h"

template class TPresetFileUpdater<TImagestampIMSTraits>;
