/*
 * Compiles the image stamp reader's template once, for every includer of its header.
 */
#include "presets/Velmira.ImagestampLibrary.IMSReader.h"

template class TPresetFileReader<TImagestampIMSTraits>;
