#pragma once
// What the "Content-Aware Scale" dialog shows and hands on, without widgets: the active
// layer's new size in whole pixels, free at first, with a scale while constrained.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "ui/dialogs/models/Velmira.DocumentSizeDialog.Model.h"

class TSeamCarveLayerModel : public TDocumentSizeModel {
public:
  // The layer at layerIndex is width x height pixels of bytesPerPixel; dpi is the document's.
  TSeamCarveLayerModel(TFormTexts texts, int32_t layerIndex, int32_t width, int32_t height, int32_t dpi,
                       int32_t bytesPerPixel, TMeasurementUnit labelUnit);

  bool ScaleEnabled() const { return Constrained(); }
  TCommandParameterPtr Parameter() const;

private:
  int32_t FLayerIndex;
};
