#pragma once
// The reference for what the document renderer makes: the document's image projection of the
// mode the options choose, which clears every tile and paints each visible layer onto it,
// stretched from source onto the destination with the Blend routine at the opacity.

#include "document/Core.DocumentData.Renderer.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.ImageProjection.h"
#include "engine/ZTK.TransferTiled.h"

#include <cstdint>

inline void ProjectDocumentOnto(TDocumentData& document, const TRect& source, TZTKBitmap& destination,
                                TRenderOptions options, uint8_t opacity) {
  using P = TZTKImageProjectionMode;
  using F = TZTKColorFormat;
  const P mode = options == TRenderOptions::ImpastoOnly ? P::ImpastoDataOnly
                 : options == TRenderOptions::NoImpasto ? P::PixelDataOnly
                                                        : P::Auto;
  const F format = document.ToColorFormat(options == TRenderOptions::ImpastoOnly ? F::Impasto8 : F::RGBA8);
  TZTKImageProjection projection(&document.Data(), format, TZTKTilePyramidQuality::Linear);
  projection.SetMode(mode);
  projection.Validate(1, source);
  TZTKBitmap image(projection.TopLevelTileManager({}));
  image.SetMasterAlpha(opacity);
  TZTKStretchTransferParams params;
  params.DstRect = destination.BoundsRect();
  params.DstClip = params.DstRect;
  params.SrcRect = source;
  params.CombineCallBack =
      LineCombineTable[CompositeIndex(image.ColorFormat(), destination.ColorFormat(), TZTKBlendMode::Blend)];
  StretchTransferTiled(destination, image, params, TZTKParallelMode::SingleThreaded);
}
