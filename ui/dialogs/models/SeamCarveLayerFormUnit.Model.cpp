/*
 * Ties the shared size model to one layer: the index given at construction is handed on with the
 * new pixel size.
 */
#include "ui/dialogs/models/SeamCarveLayerFormUnit.Model.h"

#include "commands/Velmira.Command.SeamCarveLayer.h"

TSeamCarveLayerModel::TSeamCarveLayerModel(TFormTexts texts, int32_t layerIndex, int32_t width, int32_t height,
                                           int32_t dpi, int32_t bytesPerPixel, TMeasurementUnit labelUnit)
    : TDocumentSizeModel(std::move(texts), width, height, dpi, bytesPerPixel, labelUnit), FLayerIndex(layerIndex) {}

// Width and height go out as they stand, constrained or not.
TCommandParameterPtr TSeamCarveLayerModel::Parameter() const {
  return std::make_shared<TSeamCarveLayerCommandParameter>(FLayerIndex, NewWidth(), NewHeight());
}
