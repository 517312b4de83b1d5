/*
 * A layer is made in two stages. AddLayer constructs it with a fresh ID, hands it to the
 * document's layer list, counts it and records the addition; NewContentLayer, or the group branch
 * of NewLayer, then sets its properties inside the layer's own update bracket. The size of a pixel
 * layer is checked ahead of both stages, so a refused size leaves list, statistics and change
 * record as they were.
 */
#include "document/Core.Layer.Creator.h"

#include "core/base/Core.Exception.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.Document.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/ZTK.UpdateBracket.h"

#include <atomic>
#include <memory>

namespace {

// Process-wide, so that an ID names one layer across all open documents and the copies their
// histories keep; never reused within a run.
std::atomic<int32_t> LayerIDCounter{0};

}  // namespace

TLayerCreator::TLayerCreator(TDocumentData& document) : TLayerCreator(document.Data(), document.Statistics()) {}

TLayerCreator::TLayerCreator(TZTKDocument& document, TDocumentDataStatistics& statistics)
    : FDocument(document), FStatistics(statistics) {}

int32_t TLayerCreator::NextID() {
  // fetch_add answers the value before the step, so the first layer of a run gets ID 0 and the
  // next one 1.
  return LayerIDCounter.fetch_add(1);
}

void TLayerCreator::CheckSize(int32_t width, int32_t height) {
  // A side of exactly MaxSize still passes. Zero passes too, which allows a layer to start without
  // pixels.
  if (width > TZTKTileManager::MaxSize || height > TZTKTileManager::MaxSize)
    throw EVelmiraError(QStringLiteral("The size %1 x %2 exceeds the largest layer of %3 x %3 pixels")
                            .arg(width)
                            .arg(height)
                            .arg(TZTKTileManager::MaxSize));
}

template <class TLayer>
TLayer& TLayerCreator::AddLayer(TStatisticsEntry entry) {
  auto layer = std::make_unique<TLayer>(NextID());
  // The reference is taken before the move because the unique_ptr is null afterwards; the layer
  // itself stays at the same address under its new owner.
  TLayer& added = *layer;
  FDocument.Layers().InsertItem(std::move(layer));
  FStatistics.Increment(entry);
  // A document may have no change recorder, in which case the addition is simply not recorded.
  if (TDocumentDataChanges* changes = DocumentChangesOf(FDocument)) changes->Record(TDocumentChange::LayerAdded, added.ID());
  return added;
}

int32_t TLayerCreator::NewLayer(const QString& name, int32_t width, int32_t height, TZTKColorFormat format,
                                int32_t opacity, bool visible, TColorRGBA8 content, TZTKBlendMode blendMode,
                                TLayerColor color, TGroupLayer* group, TLayerLocking locking, TLayerStyle style,
                                int32_t index) {
  TZTKUpdateBracket update(FDocument);
  switch (style) {
    case TLayerStyle::Pixel:
      CheckSize(width, height);
      return NewContentLayer(AddLayer<TPixelLayer>(TStatisticsEntry::PixelLayerCount), name, width, height, format,
                             opacity, visible, content, blendMode, color, group, locking, index);
    case TLayerStyle::Text:
      // Text layers start at 0 x 0 with a transparent fill, whatever width, height and content
      // were passed, so no size check is needed.
      return NewContentLayer(AddLayer<TTextLayer>(TStatisticsEntry::TextLayerCount), name, 0, 0, format, opacity,
                             visible, TColorRGBA8{0, 0, 0, 0}, blendMode, color, group, locking, index);
    case TLayerStyle::Group: {
      TGroupLayer& layer = AddLayer<TGroupLayer>(TStatisticsEntry::GroupLayerCount);
      TZTKUpdateBracket layerUpdate(layer);
      if (index >= 0) layer.SetIndex(index);
      layer.SetName(name);
      layer.SetVisible(visible);
      layer.SetColor(color);
      layer.SetScaled(true);
      layer.SetExpanded(true);
      return layer.Index();
    }
  }
  return -1;
}

int32_t TLayerCreator::NewContentLayer(TPixelLayer& layer, const QString& name, int32_t width, int32_t height,
                                       TZTKColorFormat format, int32_t opacity, bool visible, TColorRGBA8 content,
                                       TZTKBlendMode blendMode, TLayerColor color, TGroupLayer* group,
                                       TLayerLocking locking, int32_t index) {
  TZTKUpdateBracket update(layer);
  // A negative index leaves the layer where the insertion put it.
  if (index >= 0) layer.SetIndex(index);
  layer.SetName(name);
  layer.SetVisible(visible);
  layer.SetLocking(locking);
  layer.SetColor(color);
  layer.SetScaled(true);
  layer.SetLocation({0, 0, float(width), float(height)});
  // No later step paints content: it reaches the pixels only through this fill colour, which is
  // therefore set before SetSize gives the bitmap its area.
  TZTKBitmapHelper(layer.Pixel()).SetFillColor(content);
  if (group != nullptr) group->LinkLayer(&layer, true);
  layer.Pixel().SetSize(width, height, format);
  {
    TZTKUpdateBracket pixelUpdate(layer.Pixel());
    layer.SetOpacity(opacity);
    layer.SetBlendMode(blendMode);
  }
  return layer.Index();
}
