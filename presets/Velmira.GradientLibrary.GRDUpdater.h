#pragma once
// Edits gradient files in place and migrates those of versions 30 and 40.

#include "presets/Velmira.GradientLibrary.GRDFileFormat.h"
#include "presets/Velmira.PresetFile.Updater.h"

extern template class TPresetFileUpdater<TGradientGRDTraits>;

class TGradientGRDUpdater : public TPresetFileUpdater<TGradientGRDTraits> {
public:
  using TPresetFileUpdater::TPresetFileUpdater;
  using TPresetFileUpdater::Insert;
  // Appends the gradient with its preview; a cleared record, the file untouched, for an empty
  // id or name, no preview or one not 24 x 24. Raises ENotImplementedError "Gradient preview
  // for PixelFormat %d" for a preview whose pixels are not RGBA or BGRA, before writing.
  TGradientGRDItem Insert(const QUuid& id, const QString& name, const TPreviewSurface* preview,
                          const TGradientData& data);
};
