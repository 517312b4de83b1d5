#pragma once
// Edits paper files in place and migrates those of versions 30 and 40. Insert takes the
// adjustments in the order Scale, Invert, Contrast, Brightness, as the head stores them.

#include "presets/Velmira.PaperLibrary.PAPFileFormat.h"
#include "presets/Velmira.PresetFile.Updater.h"

extern template class TPresetFileUpdater<TPaperPA2Traits>;

class TPaperPAPUpdater : public TPresetFileUpdater<TPaperPA2Traits> {
public:
  using TPresetFileUpdater::TPresetFileUpdater;
  using TPresetFileUpdater::Insert;
  TPaperPAPItem Insert(const QUuid& id, const QString& name, const TPaintCoreBuffer& data, float scale, bool invert,
                       int16_t contrast, int16_t brightness);
};
