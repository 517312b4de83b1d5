/*
 * Instantiates the paper updater and passes separate adjustments on to the frame's Insert.
 */
#include "presets/Velmira.PaperLibrary.PAPUpdater.h"

template class TPresetFileUpdater<TPaperPA2Traits>;

TPaperPAPItem TPaperPAPUpdater::Insert(const QUuid& id, const QString& name, const TPaintCoreBuffer& data, float scale,
                                       bool invert, int16_t contrast, int16_t brightness) {
  // The order changes here: invert, second among the adjustments, goes last.
  return Insert(id, name, TPaperInsert(data, TPaperItemValues{scale, contrast, brightness, invert}));
}
