#pragma once
// Makes one pixel, text or group layer in a document's collection with all its properties,
// gives it a layer ID that no other layer of this run has, and counts it in the document's
// statistics. The layer accessor is its only user.

#include "document/Core.DocumentData.Statistics.h"
#include "document/Core.Layer.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "engine/composite/ZTK.Composite.h"

#include <QString>

#include <cstdint>

class TDocumentData;
class TZTKDocument;

class TLayerCreator {
public:
  explicit TLayerCreator(TDocumentData& document);
  TLayerCreator(TZTKDocument& document, TDocumentDataStatistics& statistics);

  // The new layer's index; -1 for an unknown style. Raises EVelmiraError, before anything is
  // made, for a pixel or text layer larger than the engine's bitmaps can be. Index -1 puts
  // the layer on top.
  int32_t NewLayer(const QString& name, int32_t width, int32_t height, TZTKColorFormat format, int32_t opacity,
                   bool visible, TColorRGBA8 content, TZTKBlendMode blendMode, TLayerColor color, TGroupLayer* group,
                   TLayerLocking locking, TLayerStyle style, int32_t index);

  // Raises EVelmiraError for a side beyond the engine's largest bitmap.
  static void CheckSize(int32_t width, int32_t height);
  // Takes the next layer ID: one atomic step, so documents made on several threads never
  // share an ID.
  static int32_t NextID();

private:
  template <class TLayer>
  TLayer& AddLayer(TStatisticsEntry entry);
  int32_t NewContentLayer(TPixelLayer& layer, const QString& name, int32_t width, int32_t height,
                          TZTKColorFormat format, int32_t opacity, bool visible, TColorRGBA8 content,
                          TZTKBlendMode blendMode, TLayerColor color, TGroupLayer* group, TLayerLocking locking,
                          int32_t index);

  TZTKDocument& FDocument;
  TDocumentDataStatistics& FStatistics;
};
