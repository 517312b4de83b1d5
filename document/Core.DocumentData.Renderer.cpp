#include "document/Core.DocumentData.Renderer.h"

#include "document/Core.DocumentData.h"
#include "engine/ZTK.BackBuffer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.Configuration.h"
#include "engine/ZTK.ImageProjection.h"
#include "engine/ZTK.Buffer.h"
#include "engine/ZTK.Document.h"
#include "engine/ZTK.Impasto.h"
#include "engine/ZTK.ThreadPool.h"
#include "engine/ZTK.TileManager.h"
#include "engine/ZTK.TransferTiled.h"
#include "engine/composite/ZTK.ColorConversion.h"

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

// The document's visible layers composited over rect into a buffer of the format, as the
// image projection renders a tile of the mode: cleared, painted bottom to top, lit by the
// stacked relief where the document shows impasto.
TZTKBuffer& CompositeArea(const TZTKDocument& document, TZTKImageProjectionMode mode, F format, const TRect& rect,
                          std::unique_ptr<TZTKBuffer>& pixels, std::unique_ptr<TZTKBuffer>& relief) {
  const int32_t w = rect.Width(), h = rect.Height();
  const std::size_t count = std::size_t(w) * std::size_t(h);
  pixels = std::make_unique<TZTKBuffer>(w, h, format, ScratchOf(0, count * BytesPerPixel(format)));
  relief.reset();
  if (mode == TZTKImageProjectionMode::ImpastoDataOnly) {
    ClearToNeutralRelief(*pixels);
  } else {
    TZTKBufferHelper(*pixels).Clear();
    if (mode == TZTKImageProjectionMode::Auto && document.HasImpasto() && document.Impasto().Visible()) {
      const F reliefFormat = ColorModeOf(format) == TZTKColorMode::RGB16 ? F::Impasto16 : F::Impasto8;
      relief = std::make_unique<TZTKBuffer>(w, h, reliefFormat, ScratchOf(1, count * BytesPerPixel(reliefFormat)));
      ClearToNeutralRelief(*relief);
    }
  }
  const bool impastoOnly = mode == TZTKImageProjectionMode::ImpastoDataOnly;
  const TZTKLayerCollection& layers = document.Layers();
  for (int32_t i = 0; i < layers.Count(); ++i)
    if (layers.Items(i)->Visible())
      layers.Items(i)->Paint(impastoOnly ? nullptr : pixels.get(), impastoOnly ? pixels.get() : relief.get(), rect);
  if (relief)
    LineCombineTable[CompositeIndex(relief->ColorFormat(), format, TZTKBlendMode::Merge)](
        relief->Bits(), pixels->Bits(), uint32_t(count), 0, &document.Impasto());
  return *pixels;
}

// The whole composite at once onto a bitmap of the source's size: every destination tile
// composites its own part of the document in a thread's scratch memory and blends it in at
// once, with no image of the whole document in between.
void RenderOneToOne(const TZTKDocument& document, TZTKImageProjectionMode mode, F format, const TRect& source,
                    TZTKBitmap& destination, uint8_t opacity) {
  const TLineCombineEvent blend = LineCombineTable[CompositeIndex(format, destination.ColorFormat(),
                                                                  TZTKBlendMode::Blend)];
  // The master alpha as a bitmap of the composite's format would hand it to the routine.
  const uint16_t alpha = ColorModeOf(format) == TZTKColorMode::RGB16 ? Channel8To16[opacity] : opacity;
  const int32_t dstBpp = BytesPerPixel(destination.ColorFormat());
  TZTKTileManager& tiles = *destination.TileManager();
  TZTKParallel::ForEachTile(tiles, {TZTKGetTileOption::Write}, TZTKParallelMode::MultiThreaded, [&](pZTKTile tile) {
    int32_t x = 0, y = 0;
    tiles.GetTileCoordinates(tile, x, y);
    const TRect rect{source.Left + x, source.Top + y, source.Left + x + tile->Width, source.Top + y + tile->Height};
    std::unique_ptr<TZTKBuffer> pixels, relief;
    const TZTKBuffer& composite = CompositeArea(document, mode, format, rect, pixels, relief);
    const std::size_t srcRow = std::size_t(tile->Width) * composite.Bpp();
    for (int32_t row = 0; row < tile->Height; ++row)
      blend(composite.Bits() + srcRow * row, tile->Data + std::size_t(tile->Width) * dstBpp * row,
            uint32_t(tile->Width), alpha, nullptr);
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
