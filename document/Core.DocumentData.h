#pragma once
// One open document of the application: it creates its engine document, which names it as
// owner, and keeps it for its whole life; the layers and the selection are reached through
// its accessors.

#include "document/Core.DocumentData.LayerAccess.h"
#include "document/Core.DocumentData.SelectionAccess.h"
#include "engine/ZTK.ColorTypes.h"
#include "engine/ZTK.Document.h"

#include <QString>

#include <cstdint>
#include <memory>

class TDocumentData {
public:
  TDocumentData(const QString& fileName, int32_t width, int32_t height, int32_t dpi, TZTKColorMode mode);
  TDocumentData(const TDocumentData&) = delete;
  TDocumentData& operator=(const TDocumentData&) = delete;

  const QString& FileName() const { return FFileName; }
  TZTKDocument& Data() const { return *FData; }
  TLayerAccess& Layer() const { return *FLayer; }
  TSelectionAccess& Selection() const { return *FSelection; }

private:
  QString FFileName;
  std::unique_ptr<TZTKDocument> FData;
  std::unique_ptr<TLayerAccess> FLayer;
  std::unique_ptr<TSelectionAccess> FSelection;
};
