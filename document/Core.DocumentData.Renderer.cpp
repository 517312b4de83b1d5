#include "document/Core.DocumentData.Renderer.h"

#include "core/bitmap/Core.Bitmap.OntoColor.h"
#include "document/Core.DocumentData.h"
#include "engine/composite/ZTK.BackBuffer.h"
#include "engine/ZTK.BitmapLayer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.Configuration.h"
#include "engine/ZTK.ImageProjection.h"
#include "engine/composite/ZTK.Buffer.h"
#include "engine/composite/ZTK.ColorPixel.h"
#include "engine/ZTK.Document.h"
#include "engine/ZTK.Impasto.h"
#include "engine/ZTK.ThreadPool.h"
#include "engine/tiles/ZTK.TileManager.h"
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

// Combines rect's part of a bitmap placed at location into the composite straight from the
// one tile of the bitmap that holds it, as painting the layer would. False, the composite
// untouched, where the bitmap does not cover rect, rect spans its tiles or the slot has no tile.
bool CombineFromOneTile(const TZTKBitmap& bitmap, const TRect& location, TLineCombineEvent routine,
                        TZTKBuffer& pixels, const TRect& rect) {
  const TRect source{rect.Left - location.Left, rect.Top - location.Top, rect.Right - location.Left,
                     rect.Bottom - location.Top};
  if (IntersectRect(source, bitmap.BoundsRect()) != source ||
      source.Left >> ZTKTileShift != (source.Right - 1) >> ZTKTileShift ||
      source.Top >> ZTKTileShift != (source.Bottom - 1) >> ZTKTileShift)
    return false;
  TZTKTileManager& tiles = *bitmap.TileManager();
  const TZTKTileLock lock(tiles, tiles.GetTileNum(source.Left, source.Top), {TZTKGetTileOption::Read});
  const pZTKTile tile = lock.Tile();
  if (tile == nullptr) return false;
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
  return true;
}

// How the document's visible layers are composited, worked out once per render rather than
// for every tile: which layers take part, and for plain (not transformed) layers of pixels
// the routine that combines their tiles straight into the composite.
class TCompositePlan {
public:
  TCompositePlan(const TZTKDocument& document, TZTKImageProjectionMode mode, F format)
      : FDocument(document), FMode(mode), FFormat(format) {
    const TZTKLayerCollection& layers = document.Layers();
    FLit = mode == TZTKImageProjectionMode::Auto && document.HasImpasto() && document.Impasto().Visible();
    // Without relief to stack, a plain layer paints nothing but its pixels, and those can be
    // combined from its tiles directly.
    const bool direct = mode != TZTKImageProjectionMode::ImpastoDataOnly && !FLit;
    for (int32_t i = 0; i < layers.Count(); ++i) {
      const TZTKCustomLayer* layer = layers.Items(i);
      if (!layer->Visible()) continue;
      TStep step{layer, nullptr, {}, nullptr};
      const auto* content = dynamic_cast<const TZTKBitmapLayer*>(layer);
      if (content != nullptr && !content->ApplyTransformation()) {
        const TZTKBitmap& bitmap = content->Pixel();
        // Such a layer at no opacity paints nothing at all.
        if (bitmap.RealAlpha() == 0) continue;
        if (!bitmap.Empty()) {
          step.Pixels = &bitmap;
          step.Location = RoundRect(content->Location());
          if (direct) step.Routine = LineCombineTable[CompositeIndex(bitmap.ColorFormat(), format, bitmap.BlendMode())];
          if (FSteps.empty() && mode != TZTKImageProjectionMode::ImpastoDataOnly)
            FOntoClear = OntoClearLineCombine(bitmap.ColorFormat(), format, bitmap.BlendMode());
        }
      }
      FSteps.push_back(step);
    }
  }

  // The visible layers composited over rect into memory (rect's pixels of the format, row
  // after row), as the image projection renders a tile of the mode: cleared, painted bottom
  // to top, lit by the stacked relief where the document shows impasto.
  void Composite(const TRect& rect, uint8_t* memory) const {
    const int32_t w = rect.Width(), h = rect.Height();
    const std::size_t count = std::size_t(w) * std::size_t(h);
    TZTKBuffer pixels(w, h, FFormat, memory);
    std::unique_ptr<TZTKBuffer> relief;
    std::size_t first = 0;
    if (FMode == TZTKImageProjectionMode::ImpastoDataOnly) {
      ClearToNeutralRelief(pixels);
    } else {
      // The lowest layer written onto the composite as onto cleared pixels, without clearing.
      if (FOntoClear != nullptr &&
          CombineFromOneTile(*FSteps.front().Pixels, FSteps.front().Location, FOntoClear, pixels, rect))
        first = 1;
      else
        TZTKBufferHelper(pixels).Clear();
      if (FLit) {
        const F reliefFormat = ColorModeOf(FFormat) == TZTKColorMode::RGB16 ? F::Impasto16 : F::Impasto8;
        relief = std::make_unique<TZTKBuffer>(w, h, reliefFormat, ScratchOf(1, count * BytesPerPixel(reliefFormat)));
        ClearToNeutralRelief(*relief);
        // The relief of the layer whose pixels are already in.
        if (first > 0) FSteps.front().Layer->Paint(nullptr, relief.get(), rect);
      }
    }
    const bool impastoOnly = FMode == TZTKImageProjectionMode::ImpastoDataOnly;
    for (std::size_t i = first; i < FSteps.size(); ++i) {
      const TStep& step = FSteps[i];
      if (step.Routine != nullptr && CombineFromOneTile(*step.Pixels, step.Location, step.Routine, pixels, rect))
        continue;
      step.Layer->Paint(impastoOnly ? nullptr : &pixels, impastoOnly ? &pixels : relief.get(), rect);
    }
    if (relief)
      LineCombineTable[CompositeIndex(relief->ColorFormat(), FFormat, TZTKBlendMode::Merge)](
          relief->Bits(), pixels.Bits(), uint32_t(count), 0, &FDocument.Impasto());
  }

private:
  struct TStep {
    const TZTKCustomLayer* Layer;
    // A plain layer's pixels at its rounded location; null for any other layer.
    const TZTKBitmap* Pixels;
    TRect Location;
    // The plain layer's routine onto the composite, where its pixels may be combined from its
    // tiles; null where the layer paints itself.
    TLineCombineEvent Routine;
  };

  const TZTKDocument& FDocument;
  TZTKImageProjectionMode FMode;
  F FFormat;
  bool FLit = false;
  // The visible layers that paint anything, bottom to top.
  std::vector<TStep> FSteps;
  // The lowest of them written onto transparent pixels without reading them, where it is
  // plain and its routine has such a form.
  TLineCombineEvent FOntoClear = nullptr;
};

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
// tile receives the composite itself, and only its fully transparent pixels are cleared; a
// fresh RGB8 tile takes the composite over its fill colour without being read. Neither is
// done to a tile of a layer that the composite itself reads.
void RenderOneToOne(const TZTKDocument& document, TZTKImageProjectionMode mode, F format, const TRect& source,
                    TZTKBitmap& destination, uint8_t opacity) {
  const TLineCombineEvent blend = LineCombineTable[CompositeIndex(format, destination.ColorFormat(),
                                                                  TZTKBlendMode::Blend)];
  // The master alpha as a bitmap of the composite's format would hand it to the routine.
  const uint16_t alpha = ColorModeOf(format) == TZTKColorMode::RGB16 ? Channel8To16[opacity] : opacity;
  const bool apart = !IsVisibleLayerOf(document, destination);
  const TLineCombineEvent ontoClear =
      opacity == 255 && destination.FillColor() == TColorRGBA16{0, 0, 0, 0} && apart
          ? OntoClearLineCombine(format, destination.ColorFormat(), TZTKBlendMode::Blend)
          : nullptr;
  // An RGB8 tile that was never filled holds the fill colour only: the blend at full opacity
  // needs nothing but the composite and the colour.
  const bool ontoColour = opacity == 255 && format == F::RGBA8 && destination.ColorFormat() == F::RGB8 && apart;
  const TZTKPixel fillPixel = ConvertedPixelOf(destination.FillColor(), F::RGB8);
  const TColorRGB8 fill{fillPixel.Bytes[0], fillPixel.Bytes[1], fillPixel.Bytes[2]};
  const std::size_t srcBpp = std::size_t(BytesPerPixel(format));
  const TCompositePlan plan(document, mode, format);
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
        plan.Composite(rect, lock.Tile()->Data);
        ontoClear(lock.Tile()->Data, lock.Tile()->Data, pixelCount, 255, nullptr);
        continue;
      }
      uint8_t* composite = ScratchOf(0, pixelCount * srcBpp);
      const bool ontoFill = ontoColour && IsFresh(tiles, n);
      plan.Composite(rect, composite);
      const TZTKTileLock lock(tiles, n, {TZTKGetTileOption::Write});
      const pZTKTile tile = lock.Tile();
      if (tile == nullptr) continue;
      // The composite's rows and the tile's are both packed at the tile's width: one run.
      if (ontoFill) BlendOntoColorRGB8(composite, tile->Data, pixelCount, fill);
      else blend(composite, tile->Data, pixelCount, alpha, nullptr);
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
