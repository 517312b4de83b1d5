/*
 * Instantiates the paper reader's template, which its header declares extern.
 */
#include "presets/Velmira.PaperLibrary.PAPReader.h"

template class TPresetFileReader<TPaperPA2Traits>;
