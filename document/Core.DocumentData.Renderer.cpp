#include "document/Core.DocumentData.Renderer.h"

#include "document/Core.DocumentData.h"
#include "engine/ZTK.BackBuffer.h"
#include "engine/ZTK.BitmapLayer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.Configuration.h"
#include "engine/ZTK.ImageProjection.h"
#include "engine/ZTK.Buffer.h"
#include "engine/ZTK.Document.h"
#include "engine/ZTK.Impasto.h"
#include "engine/ZTK.ThreadPool.h"
#include "engine/ZTK.TileManager.h"
#include "engine/ZTK.TransferTiled.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "engine/composite/ZTK.CompositeOntoClear.h"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

namespace {

using F = TZTKColorFormat;

TZTKImageProjectionMode ProjectionMode(const TDocumentData& document, TRenderOptions options) {
  switch (options) {
    case TRenderOptions::NoImpasto:
      // Without impasto anywhere the lit image is the plain one, and Auto renders it alike.
      return document.Layer().HasImpasto() ? TZTKImageProjectionMode::PixelDataOnly : TZTKImageProjectionMode::Auto;
    case TRenderOptions::ImpastoOnly: return TZTKImageProjectionMode::ImpastoDataOnly;
    case TRenderOptions::AutoImpasto: break;
  }
  return TZTKImageProjectionMode::Auto;
}

// Memory of one thread's tile composite, kept from tile to tile and call to call.
uint8_t* ScratchOf(int32_t slot, std::size_t bytes) {
  thread_local std::vector<uint8_t> scratch[2];
  std::vector<uint8_t>& memory = scratch[slot];
  if (memory.size() < bytes) memory.resize(bytes);
  return memory.data();
}

// The relief of no paint.
void ClearToNeutralRelief(TZTKBuffer& relief) {
  TZTKBufferHelper helper(relief);
  if (relief.ColorFormat() == F::Impasto16) {
    TColorImp16 neutral;
    TZTKImpasto::Reset(neutral);
    helper.Clear(neutral);
  } else {
    TColorImp8 neutral;
    TZTKImpasto::Reset(neutral);
    helper.Clear(neutral);
  }
}

// Paints the lowest visible layer's pixels into the composite as painting them onto the
// cleared composite would, without clearing it first: when the layer is plain (not
// transformed), covers rect with one tile of its bitmap, and its routine has a form that
// writes onto transparent pixels without reading them. Answers the index of the next layer
// to paint, or 0, with the composite untouched, where it cannot.
int32_t PaintLowestOntoClear(const TZTKLayerCollection& layers, TZTKBuffer& pixels, const TRect& rect) {
  int32_t index = 0;
  while (index < layers.Count() && !layers.Items(index)->Visible()) ++index;
  if (index == layers.Count()) return 0;
  const auto* layer = dynamic_cast<const TZTKBitmapLayer*>(layers.Items(index));
  if (layer == nullptr || layer->ApplyTransformation()) return 0;
  const TZTKBitmap& bitmap = layer->Pixel();
  if (bitmap.Empty() || bitmap.RealAlpha() == 0) return 0;
  const TLineCombineEvent routine =
      OntoClearLineCombine(bitmap.ColorFormat(), pixels.ColorFormat(), bitmap.BlendMode());
  if (routine == nullptr) return 0;
  const TRect location = RoundRect(layer->Location());
  const TRect source{rect.Left - location.Left, rect.Top - location.Top, rect.Right - location.Left,
                     rect.Bottom - location.Top};
  if (IntersectRect(source, bitmap.BoundsRect()) != source ||
      source.Left >> ZTKTileShift != (source.Right - 1) >> ZTKTileShift ||
      source.Top >> ZTKTileShift != (source.Bottom - 1) >> ZTKTileShift)
    return 0;
  TZTKTileManager& tiles = *bitmap.TileManager();
  const TZTKTileLock lock(tiles, tiles.GetTileNum(source.Left, source.Top), {TZTKGetTileOption::Read});
  const pZTKTile tile = lock.Tile();
  if (tile == nullptr) return 0;
  const int32_t w = rect.Width(), h = rect.Height();
  const std::ptrdiff_t srcStride = std::ptrdiff_t(tile->Width) * tile->Bpp;
  const std::ptrdiff_t dstStride = std::ptrdiff_t(pixels.Width()) * pixels.Bpp();
  const uint8_t* s = tile->Data + std::ptrdiff_t(source.Top & (ZTKTileSize - 1)) * srcStride +
                     std::ptrdiff_t(source.Left & (ZTKTileSize - 1)) * tile->Bpp;
  uint8_t* d = pixels.Bits();
  if (std::ptrdiff_t(w) * tile->Bpp == srcStride && std::ptrdiff_t(w) * pixels.Bpp() == dstStride) {
    routine(s, d, uint32_t(w) * uint32_t(h), bitmap.RealAlpha(), nullptr);
  } else {
    for (int32_t y = 0; y < h; ++y, s += srcStride, d += dstStride)
      routine(s, d, uint32_t(w), bitmap.RealAlpha(), nullptr);
  }
  return index + 1;
}

// The document's visible layers composited over rect into memory (rect's pixels of the
// format, row after row), as the image projection renders a tile of the mode: cleared,
// painted bottom to top, lit by the stacked relief where the document shows impasto.
void CompositeArea(const TZTKDocument& document, TZTKImageProjectionMode mode, F format, const TRect& rect,
                   uint8_t* memory) {
  const int32_t w = rect.Width(), h = rect.Height();
  const std::size_t count = std::size_t(w) * std::size_t(h);
  const auto pixels = std::make_unique<TZTKBuffer>(w, h, format, memory);
  std::unique_ptr<TZTKBuffer> relief;
  const TZTKLayerCollection& layers = document.Layers();
  // The first layer to paint in the loop below.
  int32_t first = 0;
  if (mode == TZTKImageProjectionMode::ImpastoDataOnly) {
    ClearToNeutralRelief(*pixels);
  } else {
    first = PaintLowestOntoClear(layers, *pixels, rect);
    if (first == 0) TZTKBufferHelper(*pixels).Clear();
    if (mode == TZTKImageProjectionMode::Auto && document.HasImpasto() && document.Impasto().Visible()) {
      const F reliefFormat = ColorModeOf(format) == TZTKColorMode::RGB16 ? F::Impasto16 : F::Impasto8;
      relief = std::make_unique<TZTKBuffer>(w, h, reliefFormat, ScratchOf(1, count * BytesPerPixel(reliefFormat)));
      ClearToNeutralRelief(*relief);
      // The relief of the layer whose pixels are already in.
      if (first > 0) layers.Items(first - 1)->Paint(nullptr, relief.get(), rect);
    }
  }
  const bool impastoOnly = mode == TZTKImageProjectionMode::ImpastoDataOnly;
  for (int32_t i = first; i < layers.Count(); ++i)
    if (layers.Items(i)->Visible())
      layers.Items(i)->Paint(impastoOnly ? nullptr : pixels.get(), impastoOnly ? pixels.get() : relief.get(), rect);
  if (relief)
    LineCombineTable[CompositeIndex(relief->ColorFormat(), format, TZTKBlendMode::Merge)](
        relief->Bits(), pixels->Bits(), uint32_t(count), 0, &document.Impasto());
}

// Whether the bitmap holds the pixels of one of the document's visible layers, which every
// composite reads.
bool IsVisibleLayerOf(const TZTKDocument& document, const TZTKBitmap& bitmap) {
  const TZTKLayerCollection& layers = document.Layers();
  for (int32_t i = 0; i < layers.Count(); ++i) {
    const auto* layer = dynamic_cast<const TZTKBitmapLayer*>(layers.Items(i));
    if (layer != nullptr && layer->Visible() && &layer->Pixel() == &bitmap) return true;
  }
  return false;
}

// Whether the slot's tile was never filled and is the slot's alone: a lock fills it with the
// bitmap's fill colour.
bool IsFresh(TZTKTileManager& tiles, int32_t tileNum) {
  const TZTKTileHold hold(tiles, tileNum);
  const pZTKTile tile = hold.Tile();
  return tile != nullptr && !tile->Has(TZTKTileFlag::Valid) && tile->ShareCount() == 1;
}

// The whole composite at once onto a bitmap of the source's size: every destination tile
// composites its own part of the document in a thread's scratch memory and blends it in at
// once, with no image of the whole document in between. The destination tile is only taken
// once its composite is made, so that a tile that has to be filled first is filled just
// before the blend reads it. Where the blend onto a transparent tile would copy the
// composite (equal formats with an onto-clear routine, full opacity), a fresh transparent
// tile receives the composite itself, and only its fully transparent pixels are cleared;
// never a tile of a layer that the composite itself reads.
void RenderOneToOne(const TZTKDocument& document, TZTKImageProjectionMode mode, F format, const TRect& source,
                    TZTKBitmap& destination, uint8_t opacity) {
  const TLineCombineEvent blend = LineCombineTable[CompositeIndex(format, destination.ColorFormat(),
                                                                  TZTKBlendMode::Blend)];
  // The master alpha as a bitmap of the composite's format would hand it to the routine.
  const uint16_t alpha = ColorModeOf(format) == TZTKColorMode::RGB16 ? Channel8To16[opacity] : opacity;
  const TLineCombineEvent ontoClear =
      opacity == 255 && destination.FillColor() == TColorRGBA16{0, 0, 0, 0} && !IsVisibleLayerOf(document, destination)
          ? OntoClearLineCombine(format, destination.ColorFormat(), TZTKBlendMode::Blend)
          : nullptr;
  const std::size_t srcBpp = std::size_t(BytesPerPixel(format));
  TZTKTileManager& tiles = *destination.TileManager();
  const int32_t count = tiles.NrTiles();
  const int32_t run = std::clamp(count / (4 * TZTKThreadPool::Instance().WorkerCount()), 1, 8);
  ZTKRunRanges(count, run, [&](int64_t begin, int64_t end) {
    for (auto n = int32_t(begin); n < int32_t(end); ++n) {
      const int32_t x = (n % tiles.NrTileCols()) << ZTKTileShift, y = (n / tiles.NrTileCols()) << ZTKTileShift;
      const TRect rect{source.Left + x, source.Top + y, source.Left + std::min(x + ZTKTileSize, tiles.Width()),
                       source.Top + std::min(y + ZTKTileSize, tiles.Height())};
      const auto pixelCount = uint32_t(rect.Width()) * uint32_t(rect.Height());
      if (ontoClear != nullptr && IsFresh(tiles, n)) {
        const TZTKTileLock lock(tiles, n, {TZTKGetTileOption::Write});
        if (lock.Tile() == nullptr) continue;
        CompositeArea(document, mode, format, rect, lock.Tile()->Data);
        ontoClear(lock.Tile()->Data, lock.Tile()->Data, pixelCount, 255, nullptr);
        continue;
      }
      uint8_t* composite = ScratchOf(0, pixelCount * srcBpp);
      CompositeArea(document, mode, format, rect, composite);
      const TZTKTileLock lock(tiles, n, {TZTKGetTileOption::Write});
      const pZTKTile tile = lock.Tile();
      if (tile == nullptr) continue;
      // The composite's rows and the tile's are both packed at the tile's width: one run.
      blend(composite, tile->Data, pixelCount, alpha, nullptr);
    }
  });
}

}  // namespace

void TDocumentDataRenderer::RenderTo(TZTKBitmap& bitmap, TRenderOptions options, uint8_t opacity) {
  Render(TRect{}, bitmap, options, opacity);
}

void TDocumentDataRenderer::RenderTo(TZTKBackBuffer& buffer, TRenderOptions options, uint8_t opacity) {
  Render(TRect{}, buffer, options, opacity);
}

void TDocumentDataRenderer::RenderTo(const TRect& area, TZTKBitmap& bitmap, TRenderOptions options, uint8_t opacity) {
  Render(area, bitmap, options, opacity);
}

void TDocumentDataRenderer::RenderTo(const TRect& area, TZTKBackBuffer& buffer, TRenderOptions options,
                                     uint8_t opacity) {
  Render(area, buffer, options, opacity);
}

template <class TDst>
void TDocumentDataRenderer::Render(const TRect& area, TDst& destination, TRenderOptions options, uint8_t opacity) {
  if (destination.Empty() || opacity == 0) return;
  const TZTKImageProjectionMode mode = ProjectionMode(FDocument, options);
  const TZTKColorFormat format = FDocument.ToColorFormat(
      mode == TZTKImageProjectionMode::ImpastoDataOnly ? TZTKColorFormat::Impasto8 : TZTKColorFormat::RGBA8);
  const TRect source = area.IsEmpty() ? FDocument.Bounds() : area;
  if constexpr (std::is_same_v<TDst, TZTKBitmap>) {
    if (destination.Width() == source.Width() && destination.Height() == source.Height() &&
        IntersectRect(source, FDocument.Bounds()) == source) {
      RenderOneToOne(FDocument.Data(), mode, format, source, destination, opacity);
      return;
    }
  }
  TZTKImageProjection projection(&FDocument.Data(), format, TZTKTilePyramidQuality::Linear);
  projection.SetMode(mode);
  // Only the tiles the stretch reads are rendered, in parallel; the others never are.
  projection.Validate(1, source);
  TZTKBitmap image(projection.TopLevelTileManager({}));
  image.SetMasterAlpha(opacity);
  TZTKStretchTransferParams params;
  params.DstRect = destination.BoundsRect();
  params.DstClip = params.DstRect;
  params.SrcRect = source;
  params.CombineCallBack = LineCombineTable[CompositeIndex(image.ColorFormat(), destination.ColorFormat(),
                                                           TZTKBlendMode::Blend)];
  StretchTransferTiled(destination, image, params, TZTKParallelMode::MultiThreaded);
}
