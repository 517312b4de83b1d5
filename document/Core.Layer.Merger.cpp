#include "document/Core.Layer.Merger.h"

#include "core/bitmap/Core.Bitmap.Copy.h"
#include "document/Core.DocumentData.Renderer.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.Extender.h"
#include "engine/ZTK.BitmapLayer.h"
#include "engine/tiles/ZTK.TileManagerReclaimer.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/base/ZTK.Rounding.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace {

TRect Union(const TRect& a, const TRect& b) {
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

bool IsGroup(const TPixelLayer& layer) {
  return layer.Style() == TLayerStyle::Group;
}

// The group's members from the bottom up, the rectangle they cover together with the
// document origin (the document itself for a group without members), and whether any of
// them has impasto.
struct TLinkedLayers {
  std::vector<TPixelLayer*> Layers;
  TRect Location;
  bool HasImpasto = false;
};

TLinkedLayers GetLinkedLayersAndLocation(const TDocumentData& document, const TGroupLayer& group) {
  TLinkedLayers result{group.LinkedLayers(), {}, false};
  if (result.Layers.empty()) {
    result.Location = document.Bounds();
    return result;
  }
  std::sort(result.Layers.begin(), result.Layers.end(),
            [](const TPixelLayer* a, const TPixelLayer* b) { return a->Index() < b->Index(); });
  for (const TPixelLayer* layer : result.Layers) {
    result.Location = Union(result.Location, RoundRect(layer->Location()));
    result.HasImpasto = result.HasImpasto || layer->HasImpasto();
  }
  return result;
}

TZTKBlendMode FirstBlendMode(const std::vector<TPixelLayer*>& layers) {
  return layers.empty() ? TZTKBlendMode::Blend : layers.front()->BlendMode();
}

void LeaveGroup(TPixelLayer& layer) {
  if (layer.Master() != nullptr) layer.Master()->UnlinkLayer(&layer);
}

// The tile managers of the bitmaps of layers about to be deleted. Handed to the reclaimer
// once the layers are gone, they give their tiles back on its thread: detaching the tiles of
// large layers would otherwise keep the caller waiting long after their pixels were merged.
class TMergedTiles {
public:
  // Room for the bitmaps of up to layers layers, so that adding them never raises once the
  // first layer is gone.
  explicit TMergedTiles(int32_t layers) { FManagers.reserve(2 * std::size_t(std::max(layers, 0))); }
  void Add(const TZTKCustomLayer& layer) {
    const auto* content = dynamic_cast<const TZTKBitmapLayer*>(&layer);
    if (content == nullptr) return;
    Add(content->Pixel());
    if (content->HasImpasto()) Add(content->Impasto());
  }
  void Release() { TZTKTileManagerReclaimer::Instance().Release(std::move(FManagers)); }

private:
  void Add(const TZTKBitmap& bitmap) {
    if (bitmap.SharedTileManager() != nullptr) FManagers.push_back(bitmap.SharedTileManager());
  }

  std::vector<std::shared_ptr<TZTKTileManager>> FManagers;
};

}  // namespace

TLayerMerger::TLayerMerger(TDocumentData& document, int32_t layerIndex)
    : FDocument(document), FLayer(document.Layer().GetLayer(layerIndex)) {}

bool TLayerMerger::MergeDown() {
  if (FLayer == nullptr) return false;
  TZTKUpdateBracket update(FDocument.Data());
  return IsGroup(*FLayer) ? MergeGroupDown() : MergePixelDown();
}

bool TLayerMerger::MergePixelDown() {
  if (FLayer == nullptr) return false;
  TZTKUpdateBracket update(FDocument.Data());
  TPixelLayer* below = FDocument.Layer().GetLayer(FLayer->Index() - 1);
  if (below == nullptr || IsGroup(*FLayer) || IsGroup(*below) || FLayer->Options() != below->Options()) return false;
  const TRect upper = RoundRect(FLayer->Location());
  TRect lower = RoundRect(below->Location());
  if (FLayer->HasImpasto() && !below->HasImpasto()) below->AddImpasto();
  const TRect united = Union(upper, lower);
  if (united != lower) {
    ExtendToArea(*below, united);
    lower = RoundRect(below->Location());
  }
  TZTKBitmap& pixel = FLayer->Pixel();
  const TRect target{upper.Left - lower.Left, upper.Top - lower.Top, upper.Left - lower.Left + pixel.Width(),
                     upper.Top - lower.Top + pixel.Height()};
  TBitmapCopy::Copy(pixel, pixel.BoundsRect(), below->Pixel(), target, FLayer->BlendMode());
  if (FLayer->HasImpasto() && below->HasImpasto())
    TBitmapCopy::Copy(FLayer->Impasto(), FLayer->Impasto().BoundsRect(), below->Impasto(), target,
                      TZTKBlendMode::Blend);
  below->PixelsChanged(united);
  TMergedTiles merged(1);
  merged.Add(*FLayer);
  FDocument.Layer().Delete(FLayer->Index(), false);
  merged.Release();
  FLayer = nullptr;
  FDocument.Layer().SetActive(below);
  return true;
}

bool TLayerMerger::MergeGroupDown() {
  // Only a group merges with its members; any other layer is left as it is.
  auto* group = dynamic_cast<TGroupLayer*>(FLayer);
  if (group == nullptr || !IsGroup(*group)) return false;
  TZTKUpdateBracket update(FDocument.Data());
  const TLinkedLayers members = GetLinkedLayersAndLocation(FDocument, *group);
  const TRect& r = members.Location;
  TLayerAccess& layers = FDocument.Layer();
  layers.NewPixel(group->Name(), r.Width(), r.Height(), TZTKColorFormat::RGBA8, TColorRGBA8{0, 0, 0, 0}, 100,
                  group->Color(), FirstBlendMode(members.Layers), true, group->Index());
  TPixelLayer& result = *layers.Active();
  result.SetLocation({float(r.Left), float(r.Top), float(r.Right), float(r.Bottom)});
  if (members.HasImpasto) result.AddImpasto();
  // The result must never be a member of the group it replaces.
  LeaveGroup(result);
  CopyLayersInto(result, members.Layers, r);
  result.PixelsChanged();
  TMergedTiles merged(int32_t(members.Layers.size()) + 1);
  merged.Add(*group);
  for (const TPixelLayer* member : members.Layers) merged.Add(*member);
  layers.Delete(group->Index(), true);
  merged.Release();
  FLayer = nullptr;
  layers.SetActive(&result);
  return true;
}

bool TLayerMerger::MergeVisible(const QString& newName) {
  if (FLayer == nullptr) return false;
  TZTKUpdateBracket update(FDocument.Data());
  TLayerAccess& layers = FDocument.Layer();
  if (layers.HasBackground() && layers.GetLayer(0)->Visible())
    layers.NewBackground(newName, TColorRGB8{255, 255, 255}, TLayerColor::Default());
  else
    layers.NewPixel(FLayer->Name(), FDocument.Width(), FDocument.Height(), TZTKColorFormat::RGBA8,
                    TColorRGBA8{0, 0, 0, 0}, 100, FLayer->Color(), TZTKBlendMode::Blend, true, FLayer->Index());
  TPixelLayer& merged = *layers.Active();
  FillMergedLayer(merged, true);
  FLayer = nullptr;
  layers.SetActive(&merged);
  return true;
}

bool TLayerMerger::Flatten(const QString& newName) {
  TLayerAccess& layers = FDocument.Layer();
  if (layers.Count() == 0) return false;
  TZTKUpdateBracket update(FDocument.Data());
  layers.NewBackground(newName, TColorRGB8{255, 255, 255}, TLayerColor::Default());
  TPixelLayer& background = *layers.Active();
  FillMergedLayer(background, false);
  background.SetIndex(0);
  FLayer = nullptr;
  layers.SetActive(&background);
  return true;
}

void TLayerMerger::FillMergedLayer(TPixelLayer& layer, bool onlyVisible) {
  // Hidden, the new layer takes no part in its own rendering and survives the deletion of
  // the visible layers.
  layer.SetVisible(false);
  {
    TZTKUpdateBracket update(layer.Pixel());
    LeaveGroup(layer);
    if (FDocument.Layer().HasImpasto()) layer.AddImpasto();
    RenderDocumentInto(layer);
    DeleteOtherLayers(layer, onlyVisible);
  }
  layer.SetVisible(true);
}

void TLayerMerger::ExtendToArea(TPixelLayer& layer, const TRect& area) {
  TLayerExtender(FDocument, layer.Index()).Extend(area);
}

void TLayerMerger::CopyLayersInto(TPixelLayer& target, const std::vector<TPixelLayer*>& layers, const TRect& origin) {
  for (TPixelLayer* layer : layers) {
    const TRect location = RoundRect(layer->Location());
    TZTKBitmap& pixel = layer->Pixel();
    const TRect place{location.Left - origin.Left, location.Top - origin.Top,
                      location.Left - origin.Left + pixel.Width(), location.Top - origin.Top + pixel.Height()};
    TBitmapCopy::Copy(pixel, pixel.BoundsRect(), target.Pixel(), place, layer->BlendMode());
    if (target.HasImpasto() && layer->HasImpasto())
      TBitmapCopy::Copy(layer->Impasto(), layer->Impasto().BoundsRect(), target.Impasto(), place,
                        TZTKBlendMode::Blend);
  }
}

void TLayerMerger::RenderDocumentInto(TPixelLayer& layer) {
  TDocumentDataRenderer renderer(FDocument);
  renderer.RenderTo(layer.Pixel(), TRenderOptions::NoImpasto, 255);
  if (layer.HasImpasto()) renderer.RenderTo(layer.Impasto(), TRenderOptions::ImpastoOnly, 255);
}

void TLayerMerger::DeleteOtherLayers(const TPixelLayer& keep, bool onlyVisible) {
  // The engine's collection deletes directly: no background, last-layer or group rule. A
  // freed group lets its members go; a freed member leaves its group.
  TZTKLayerCollection& collection = FDocument.Data().Layers();
  TMergedTiles merged(collection.Count());
  for (int32_t i = collection.Count() - 1; i >= 0; --i) {
    const TZTKCustomLayer* layer = collection.Items(i);
    if (layer == &keep || (onlyVisible && !layer->Visible())) continue;
    if (const auto* pixel = dynamic_cast<const TPixelLayer*>(layer)) pixel->RecordDeletion();
    merged.Add(*layer);
    collection.Delete(i);
  }
  merged.Release();
}
