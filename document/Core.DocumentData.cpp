#include "document/Core.DocumentData.h"

TDocumentData::TDocumentData(const QString& fileName, int32_t width, int32_t height, int32_t dpi, TZTKColorMode mode)
    : FFileName(fileName), FData(std::make_unique<TZTKDocument>(this, width, height, dpi, mode)),
      FLayer(std::make_unique<TLayerAccess>(*FData)), FSelection(std::make_unique<TSelectionAccess>(*FData)) {}
