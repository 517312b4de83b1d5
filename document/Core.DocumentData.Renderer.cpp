#include "document/Core.DocumentData.Renderer.h"

#include "document/Core.DocumentData.h"
#include "engine/ZTK.BackBuffer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.Configuration.h"
#include "engine/ZTK.ImageProjection.h"
#include "engine/ZTK.TransferTiled.h"

namespace {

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
  TZTKImageProjection projection(&FDocument.Data(), format, TZTKTilePyramidQuality::Linear);
  projection.SetMode(mode);
  const TRect source = area.IsEmpty() ? FDocument.Bounds() : area;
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
