#include "paintcore/Core.PaintCore.Renderer.h"

#include "core/Core.InvalidOperation.h"
#include "document/Core.Layer.h"
#include "engine/ZTK.Bitmap.h"
#include "paintcore/Core.PaintCore.BrushMethod.h"
#include "paintcore/Core.PaintCore.Impasto.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.Registry.h"


TPaintCoreRenderer::TPaintCoreRenderer(TPaintCoreRegistry& registry) : FRegistry(registry) {}

TPaintCoreRenderer::~TPaintCoreRenderer() = default;

void TPaintCoreRenderer::Initialize() {
  if (FContext) throw EInvalidOperation("Renderer already initialized");
  FContext = std::make_unique<TPaintCoreRendererContext>(FRegistry);
  FImpasto = FRegistry.Find<TPaintCoreImpasto>();
}

void TPaintCoreRenderer::Setup(const TPaintCorePaintSession& session) {
  if (!FContext) throw EInvalidOperation("Renderer not initialized");
  FPaintSession = session;
  FContext->Setup(session.PaintData);
}

void TPaintCoreRenderer::RenderMask(TPaintCorePaintSettingsRepaintAxis axis, TPaintCoreBuffer& mask,
                                    const TPaintCorePaintPoint& point) {
  static const TPaintCoreRendererPaintProc none;
  const TPaintCoreRendererPaintProc& pixel =
      FPaintSession.BrushMethod != nullptr ? FPaintSession.BrushMethod->Paint() : none;
  TPaintCoreImpasto* impasto = FImpasto;
  const TPaintCoreRendererPaintProc depth =
      impasto != nullptr ? TPaintCoreRendererPaintProc([impasto](TPaintCoreBuffer& m, TPaintCoreRendererContext& c) {
        impasto->Paint(m, c);
      })
                         : TPaintCoreRendererPaintProc();
  Render(axis, mask, point, pixel, depth,
         FPaintSession.BrushMethod != nullptr && FPaintSession.BrushMethod->ReadsPixelsOnDemand());
}

void TPaintCoreRenderer::RenderMask(TPaintCorePaintSettingsRepaintAxis axis, TPaintCoreBuffer& mask,
                                    const TPaintCorePaintPoint& point, const TPaintCoreRendererPaintProc& pixelPaintProc,
                                    const TPaintCoreRendererPaintProc& impastoPaintProc) {
  Render(axis, mask, point, pixelPaintProc, impastoPaintProc, false);
}

void TPaintCoreRenderer::Render(TPaintCorePaintSettingsRepaintAxis axis, TPaintCoreBuffer& mask,
                                const TPaintCorePaintPoint& point, const TPaintCoreRendererPaintProc& pixelPaintProc,
                                const TPaintCoreRendererPaintProc& impastoPaintProc, bool pixelsOnDemand) {
  if (!FContext) throw EInvalidOperation("Renderer not initialized");
  FAxis = axis;
  TPaintCorePaintData* paintData = FPaintSession.PaintData;
  TPixelLayer* layer = paintData != nullptr ? paintData->Layer() : nullptr;
  if (layer != nullptr) {
    layer->Pixel().BeginUpdate();
    layer->Impasto().BeginUpdate();
  }
  try {
    FContext->Initialize(point.XPos, point.YPos, mask.Width(), mask.Height(), axis, pixelsOnDemand);
    if (!FContext->Bounds().IsEmpty() && paintData != nullptr) {
      const TPaintCoreImpastoDrawTo drawTo = paintData->BrushSettings().Impasto_DrawTo;
      if (drawTo != TPaintCoreImpastoDrawTo::Depth && pixelPaintProc) pixelPaintProc(mask, *FContext);
      if (drawTo != TPaintCoreImpastoDrawTo::Color && impastoPaintProc) impastoPaintProc(mask, *FContext);
    }
  } catch (...) {
    // The procedure's error is the one reported; closing the dab must not replace it.
    try {
      CloseDab(layer);
    } catch (...) {
    }
    throw;
  }
  CloseDab(layer);
}

void TPaintCoreRenderer::CloseDab(TPixelLayer* layer) {
  TRect area = FContext->Bounds();
  struct TUpdateGuard {
    TPixelLayer* Layer;
    ~TUpdateGuard() {
      if (Layer == nullptr) return;
      Layer->Impasto().EndUpdate();
      Layer->Pixel().EndUpdate();
    }
  };
  {
    TUpdateGuard updates{layer};
    FContext->Finalize();
  }
  TPaintCorePaintData* paintData = FPaintSession.PaintData;
  if (paintData == nullptr) return;
  const TRect& location = paintData->LayerLocation();
  area = {area.Left + location.Left, area.Top + location.Top, area.Right + location.Left, area.Bottom + location.Top};
  paintData->RepaintDocument(FAxis, area);
}
