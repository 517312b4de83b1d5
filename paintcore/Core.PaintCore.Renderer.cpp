#include "paintcore/Core.PaintCore.Renderer.h"

#include "core/Core.InvalidOperation.h"
#include "document/Core.Layer.h"
#include "engine/ZTK.Bitmap.h"
#include "paintcore/Core.PaintCore.BrushMethod.h"
#include "paintcore/Core.PaintCore.BufferTransformation.h"
#include "paintcore/Core.PaintCore.Impasto.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.Registry.h"
#include "paintcore/Core.PaintCore.RowBands.h"

#include <algorithm>
#include <utility>

namespace {

// The method's paint procedure, an empty one without a method.
const TPaintCoreRendererPaintProc& RendererMethodPaintProc(const TPaintCoreBrushMethod* method) {
  static const TPaintCoreRendererPaintProc none;
  return method != nullptr ? method->Paint() : none;
}

}  // namespace

TPaintCoreRenderer::TPaintCoreRenderer(TPaintCoreRegistry& registry) : FRegistry(registry) {}

TPaintCoreRenderer::~TPaintCoreRenderer() = default;

void TPaintCoreRenderer::Initialize() {
  if (FContext) throw EInvalidOperation("Renderer already initialized");
  FContext = std::make_unique<TPaintCoreRendererContext>(FRegistry);
  FContext->KeepTilesIn(&FKeptTiles);
  FImpasto = FRegistry.Find<TPaintCoreImpasto>();
  // Made once: a procedure made for every dab costs more than a small dab's pixels.
  if (TPaintCoreImpasto* impasto = FImpasto)
    FDepthProc = [impasto](TPaintCoreBuffer& m, TPaintCoreRendererContext& c) { impasto->Paint(m, c); };
}

template <class F>
void TPaintCoreRenderer::RenderDab(TPaintCorePaintSettingsRepaintAxis axis, F&& paint) {
  FAxis = axis;
  TPaintCorePaintData* paintData = FPaintSession.PaintData;
  TPixelLayer* layer = paintData != nullptr ? paintData->Layer() : nullptr;
  // A stroke that paints no depth leaves the layer's depth alone: no bracket for it, which
  // would cost a small dab more than its pixels.
  TZTKBitmap* depth = layer != nullptr && paintData->BrushSettings().Impasto_DrawTo != TPaintCoreImpastoDrawTo::Color
                          ? &layer->Impasto()
                          : nullptr;
  HoldUpdates(layer != nullptr ? &layer->Pixel() : nullptr, depth);
  try {
    paint();
  } catch (...) {
    // The procedure's error is the one reported; closing the dab must not replace it.
    try {
      CloseDab(true);
    } catch (...) {
    }
    throw;
  }
  CloseDab(false);
}

void TPaintCoreRenderer::HoldUpdates(TZTKBitmap* pixel, TZTKBitmap* depth) {
  if (pixel == FUpdatedPixel && depth == FUpdatedDepth) return;
  ReleaseUpdates();
  if (pixel == nullptr) return;
  pixel->BeginUpdate();
  FUpdatedPixel = pixel;
  if (depth == nullptr) return;
  depth->BeginUpdate();
  FUpdatedDepth = depth;
}

void TPaintCoreRenderer::ReleaseUpdates() {
  TZTKBitmap* depth = std::exchange(FUpdatedDepth, nullptr);
  TZTKBitmap* pixel = std::exchange(FUpdatedPixel, nullptr);
  if (depth != nullptr) depth->EndUpdate();
  if (pixel != nullptr) pixel->EndUpdate();
}

void TPaintCoreRenderer::Setup(const TPaintCorePaintSession& session) {
  if (!FContext) throw EInvalidOperation("Renderer not initialized");
  ReleaseUpdates();
  FKeptTiles.Release();
  FContext->ReleaseBandTiles();
  FPaintSession = session;
  FContext->Setup(session.PaintData);
}

void TPaintCoreRenderer::Finish() {
  ReleaseUpdates();
  FKeptTiles.Release();
  if (FContext) FContext->ReleaseBandTiles();
  FCrew.Disband();
}

void TPaintCoreRenderer::RenderMask(TPaintCorePaintSettingsRepaintAxis axis, TPaintCoreBuffer& mask,
                                    const TPaintCorePaintPoint& point) {
  const TPaintCoreBrushMethod* method = FPaintSession.BrushMethod;
  Render(axis, mask, point, RendererMethodPaintProc(method), FDepthProc,
         method != nullptr && method->ReadsPixelsOnDemand());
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
  TPaintCorePaintData* paintData = FPaintSession.PaintData;
  RenderDab(axis, [&] {
    FContext->Initialize(point.XPos, point.YPos, mask.Width(), mask.Height(), axis, pixelsOnDemand);
    if (!FContext->Bounds().IsEmpty() && paintData != nullptr) {
      const TPaintCoreImpastoDrawTo drawTo = paintData->BrushSettings().Impasto_DrawTo;
      if (drawTo != TPaintCoreImpastoDrawTo::Depth && pixelPaintProc) pixelPaintProc(mask, *FContext);
      if (drawTo != TPaintCoreImpastoDrawTo::Color && impastoPaintProc) impastoPaintProc(mask, *FContext);
    }
  });
}

void TPaintCoreRenderer::RenderMaskRows(TPaintCorePaintSettingsRepaintAxis axis, const TPaintCoreMaskRows& rows,
                                        TPaintCoreBuffer& mask, const TPaintCorePaintPoint& point) {
  if (!FContext) throw EInvalidOperation("Renderer not initialized");
  TPaintCorePaintData* paintData = FPaintSession.PaintData;
  const TPaintCoreBrushMethod* method = FPaintSession.BrushMethod;
  const bool onDemand = method != nullptr && method->ReadsPixelsOnDemand();
  if (paintData == nullptr || method == nullptr || !method->PaintBand() || onDemand ||
      paintData->BrushSettings().Impasto_DrawTo != TPaintCoreImpastoDrawTo::Color ||
      !PaintCoreDabWalk::OnThePool(mask.Width(), mask.Height())) {
    rows.AllRows();
    // RenderMask's pass, with what was found above.
    Render(axis, mask, point, RendererMethodPaintProc(method), FDepthProc, onDemand);
    return;
  }
  RenderDab(axis, [&] {
    FContext->Open(point.XPos, point.YPos, mask.Width(), mask.Height(), axis);
    PaintBands(rows, mask, method->PaintBand());
  });
}

void TPaintCoreRenderer::PaintBands(const TPaintCoreMaskRows& rows, TPaintCoreBuffer& mask,
                                    const TPaintCoreRendererBandProc& band) {
  TPaintCoreRendererContext& context = *FContext;
  if (context.Pixel().IsEmpty()) {
    // Off the layer: the mask is still made, as the first form makes it.
    rows.AllRows();
    return;
  }
  // The dab's rows of the mask: its bounds' rows, moved by the offset.
  const int32_t top = context.Offset().Y;
  const int32_t bottom = top + context.Pixel().Height();
  const auto hold = context.WriteRowsBegin();
  // Each band makes its rows of the mask and paints the pixels under them: mask rows that
  // fall off the layer are made all the same, so the mask is whole after the pass. Bands are
  // cut at fixed layer rows, and each goes to the member of the crew that had the same rows
  // of the dabs before, in its own context unless the dab is too large for a copy of its
  // buffers in every member's.
  const int32_t members = TPaintCoreBandCrew::Threads();
  const int32_t bandRows = PaintCoreDabWalk::PassBandRows(mask.Width(), mask.Height(), members);
  const bool own =
      int64_t(context.Pixel().Size()) <= PaintCoreDabWalk::OwnBandBufferBytes.load(std::memory_order_relaxed);
  // One for every member also when the bands share the dab's: a helper that looked at that
  // pass late may take a range of the next one under its number, below that pass's members.
  // A context holds no buffer until it paints.
  while (int32_t(FBandContexts.size()) < members)
    FBandContexts.push_back(std::make_unique<TPaintCoreRendererContext>(FRegistry));
  // The band reaches all it needs through one pointer: a function object that small keeps
  // its capture in place, where a capture of each would be allocated for every dab.
  const struct {
    const TPaintCoreMaskRows& Rows;
    TPaintCoreBuffer& Mask;
    TPaintCoreRendererContext& Context;
    const std::vector<std::unique_ptr<TPaintCoreRendererContext>>& Bands;
    const TPaintCoreRendererBandProc& Band;
    int32_t Top, Bottom;
    bool Own;
  } pass{rows, mask, context, FBandContexts, band, top, bottom, own};
  // Mask row 0 lies on layer row origin; a dab in one band stays whole.
  const bool cut = bandRows < mask.Height();
  const int64_t origin = int64_t(context.Bounds().Top) - top;
  FCrew.Run(mask.Height(), bandRows, cut ? origin : 0, cut ? members : 1,
            [&pass](int32_t member, int64_t begin, int64_t end) {
              const auto first = static_cast<int32_t>(begin), last = static_cast<int32_t>(end);
              pass.Rows.Rows(first, last);
              const int32_t from = std::max(first, pass.Top) - pass.Top, to = std::min(last, pass.Bottom) - pass.Top;
              if (from >= to) return;
              TPaintCoreRendererContext& own = pass.Own ? *pass.Bands[std::size_t(member)] : pass.Context;
              own.ReadBand(pass.Context, from, to);
              pass.Band(pass.Mask, own, from, to);
              own.WriteBand(pass.Context, from, to);
            });
}

void TPaintCoreRenderer::CloseDab(bool failed) {
  TRect area = FContext->Bounds();
  // A failed write gives the update bracket back too. A handler costs nothing until something
  // is thrown, where asking the runtime for its uncaught exceptions costs a small dab twice.
  try {
    FContext->Finalize();
  } catch (...) {
    ReleaseUpdates();
    throw;
  }
  if (failed) ReleaseUpdates();
  TPaintCorePaintData* paintData = FPaintSession.PaintData;
  if (paintData == nullptr) return;
  const TRect& location = paintData->LayerLocation();
  area = {area.Left + location.Left, area.Top + location.Top, area.Right + location.Left, area.Bottom + location.Top};
  paintData->RepaintDocument(FAxis, area);
}
