#include "paintcore/renderer/Core.PaintCore.Renderer.h"

#include "core/Core.InvalidOperation.h"
#include "document/Core.Layer.h"
#include "engine/ZTK.Bitmap.h"
#include "paintcore/Core.PaintCore.BrushMethod.h"
#include "paintcore/Core.PaintCore.BufferTransformation.h"
#include "paintcore/renderer/Core.PaintCore.Impasto.h"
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

TPaintCoreRenderer::TPaintCoreRenderer(TPaintCoreRegistry& registry)
    : FRegistry(registry),
      FQueue(
          [this] {
            // The first dab of a run: readers wait from here until its last dab is painted.
            TZTKPixelsLock::BeginRun();
            try {
              FStrokeTiles.Begin(FPaintSession.PaintData->Layer()->Pixel().SharedTileManager());
            } catch (...) {
              TZTKPixelsLock::EndRun();
              throw;
            }
          },
          [this] {
            // The run's writes are counted before a reader may look again.
            FStrokeTiles.NoteWrite();
            FStrokeTiles.End();
            TZTKPixelsLock::EndRun();
          }) {}

TPaintCoreRenderer::~TPaintCoreRenderer() { FQueue.Disband(); }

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
  // A dab painted here comes after the queued ones on the same pixels.
  Settle();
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
  FQueue.Disband();
  ReleaseUpdates();
  FKeptTiles.Release();
  FStrokeTiles.Release();
  FContext->ReleaseBandTiles();
  FPaintSession = session;
  FContext->Setup(session.PaintData);
  // Queued dabs run beside the stroke's thread as it prepares the next: only where a method's
  // band can be bound to its dab, nothing reads pixels on demand and no depth is painted.
  const TPaintCorePaintData* paintData = session.PaintData;
  TPaintCoreBrushMethod* method = session.BrushMethod;
  const int32_t set = PaintCoreDabWalk::QueueMembers.load(std::memory_order_relaxed);
  const int32_t members = PaintCoreDabWalk::ParallelMode.load() != TZTKParallelMode::MultiThreaded ? 0
                          : set > 0                                                               ? set
                                                                      : TPaintCoreDabQueue::Members();
  FQueueMembers = members > 0 && paintData != nullptr && method != nullptr && method->PaintBand() &&
                          !method->ReadsPixelsOnDemand() &&
                          paintData->BrushSettings().Impasto_DrawTo == TPaintCoreImpastoDrawTo::Color
                      ? members
                      : 0;
  FQueueAsked = false;
  // The queue's helpers and the stroke's thread, which paints queued blocks while it waits.
  while (int32_t(FBandMembers.size()) < FQueueMembers + 1)
    FBandMembers.push_back(std::make_unique<TBandMember>(FRegistry));
  for (const std::unique_ptr<TQueuedDab>& dab : FQueuedDabs)
    if (dab) dab->Context.Setup(session.PaintData);
}

bool TPaintCoreRenderer::Queues() {
  // Asked once the method is ready for the stroke's dabs: a method that binds no band to them
  // (its colour picks up pixels, say) paints the stroke without the queue.
  if (FQueueMembers > 0 && !FQueueAsked) {
    FQueueAsked = true;
    if (!FPaintSession.BrushMethod->DabBand()) FQueueMembers = 0;
  }
  return FQueueMembers > 0;
}

void TPaintCoreRenderer::Settle() {
  // A stroke that queues nothing asks the queue nothing: every small dab comes here. A queue
  // whose passes all completed may still hold a body's error, or a last onIdle on its way.
  if (FQueueMembers > 0 && !FQueue.Settled()) FQueue.Settle();
}

void TPaintCoreRenderer::Finish() {
  // The queued dabs are painted before the bracket closes and the tiles go; an error they
  // raised was reported by Settle at the end of the stroke, or goes with it.
  FQueue.Disband();
  ReleaseUpdates();
  FKeptTiles.Release();
  FStrokeTiles.Release();
  if (FContext) FContext->ReleaseBandTiles();
  FCrew.Disband();
  FQueueMembers = 0;
}

void TPaintCoreRenderer::RenderMask(TPaintCorePaintSettingsRepaintAxis axis, TPaintCoreBuffer& mask,
                                    const TPaintCorePaintPoint& point) {
  const TPaintCoreBrushMethod* method = FPaintSession.BrushMethod;
  Render(axis, mask, point, RendererMethodPaintProc(method), FDepthProc,
         method != nullptr && method->ReadsPixelsOnDemand());
}

TRect TPaintCoreRenderer::MaskOnLayer(const TPaintCorePaintPoint& point, TSize size) const {
  if (!FContext) return {0, 0, size.cx, size.cy};
  return FContext->MaskOnLayer(point.XPos, point.YPos, size.cx, size.cy);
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
                                        TPaintCoreBuffer& mask, const TPaintCorePaintPoint& point,
                                        std::atomic<bool>* formMade) {
  if (!FContext) throw EInvalidOperation("Renderer not initialized");
  if (!rows.Kept()) formMade = nullptr;
  if (Queues() && !rows.MadeWhole() && int64_t(mask.Width()) * mask.Height() >= PaintCoreDabWalk::LeastQueuedPixels) {
    TPaintCoreBrushMethod* method = FPaintSession.BrushMethod;
    if (TPaintCoreRendererBandProc band = method->DabBand(); band && QueueDab(axis, rows, mask, point, band, formMade))
      return;
  }
  PaintMaskRows(axis, rows, mask, point);
  // Every way there makes all rows of a kept form before it returns.
  if (formMade != nullptr) formMade->store(true, std::memory_order_release);
}

void TPaintCoreRenderer::PaintMaskRows(TPaintCorePaintSettingsRepaintAxis axis, const TPaintCoreMaskRows& rows,
                                       TPaintCoreBuffer& mask, const TPaintCorePaintPoint& point) {
  TPaintCorePaintData* paintData = FPaintSession.PaintData;
  TPaintCoreBrushMethod* method = FPaintSession.BrushMethod;
  const bool onDemand = method != nullptr && method->ReadsPixelsOnDemand();
  // Off the pool, a dab cut into bands on one thread still paints them in the members' small
  // buffers, on the calling thread.
  const bool pool = PaintCoreDabWalk::OnThePool(mask.Width(), mask.Height());
  const int32_t members = pool ? TPaintCoreBandCrew::Threads() : 1;
  if (paintData == nullptr || method == nullptr || !method->PaintBand() || onDemand ||
      paintData->BrushSettings().Impasto_DrawTo != TPaintCoreImpastoDrawTo::Color ||
      (!pool && PaintCoreDabWalk::PassBandRows(mask.Width(), mask.Height(), 1) >= mask.Height())) {
    rows.AllRows();
    // RenderMask's pass, with what was found above.
    Render(axis, mask, point, RendererMethodPaintProc(method), FDepthProc, onDemand);
    return;
  }
  RenderDab(axis, [&] {
    FContext->Open(point.XPos, point.YPos, mask.Width(), mask.Height(), axis);
    PaintBands(rows, mask, method->PaintBand(), members);
  });
}

void TPaintCoreRenderer::PaintBands(const TPaintCoreMaskRows& rows, TPaintCoreBuffer& mask,
                                    const TPaintCoreRendererBandProc& band, int32_t members) {
  TPaintCoreRendererContext& context = *FContext;
  if (context.Pixel().IsEmpty()) {
    // Off the layer: nothing to paint, but the kept form is whole for the dabs after.
    if (rows.Kept()) rows.AllRows();
    return;
  }
  // The dab's rows of the mask: its bounds' rows, moved by the offset.
  const int32_t top = context.Offset().Y;
  const int32_t bottom = top + context.Pixel().Height();
  const auto hold = context.WriteRowsBegin();
  // Each band makes its rows of the mask and paints the pixels under them, in buffers of the
  // member that runs it, shaped to the band and kept from dab to dab. Bands are cut at fixed
  // layer rows, and each goes to the member of the crew that had the same rows of the dabs
  // before.
  const int32_t bandRows = PaintCoreDabWalk::PassBandRows(mask.Width(), mask.Height(), members);
  // One for every member: a helper that looked at the pass before late may take a range of
  // this one under its number, below that pass's members. A member holds no buffer until it
  // paints.
  while (int32_t(FBandMembers.size()) < std::max(members, TPaintCoreBandCrew::Threads()))
    FBandMembers.push_back(std::make_unique<TBandMember>(FRegistry));
  // The band reaches all it needs through one pointer: a function object that small keeps
  // its capture in place, where a capture of each would be allocated for every dab.
  const struct {
    const TPaintCoreMaskRows& Rows;
    TPaintCoreBuffer& Mask;
    TPaintCoreRendererContext& Context;
    const std::vector<std::unique_ptr<TBandMember>>& Members;
    const TPaintCoreRendererBandProc& Band;
    int32_t Top, Bottom;
  } pass{rows, mask, context, FBandMembers, band, top, bottom};
  // Mask row 0 lies on layer row origin; a dab in one band stays whole.
  const bool cut = bandRows < mask.Height();
  const int64_t origin = int64_t(context.Bounds().Top) - top;
  FCrew.Run(mask.Height(), bandRows, cut ? origin : 0, cut ? members : 1,
            [&pass](int32_t member, int64_t begin, int64_t end) {
              const auto first = static_cast<int32_t>(begin), last = static_cast<int32_t>(end);
              // The band's mask rows on the layer, which it paints.
              const int32_t from = std::max(first, pass.Top), to = std::min(last, pass.Bottom);
              TBandMember& own = *pass.Members[std::size_t(member)];
              // A mask the plan made whole is read where it is; else the band makes the rows it
              // paints into its own, and all of its rows when the scaled form is kept.
              TPaintCoreBuffer* bandMask = &pass.Mask;
              int32_t maskTop = from;
              if (!pass.Rows.MadeWhole()) {
                const bool kept = pass.Rows.Kept();
                const int32_t made = kept ? first : from;
                if (kept || from < to) pass.Rows.RowsInto(made, kept ? last : to, own.Mask);
                bandMask = &own.Mask;
                maskTop = from - made;
              }
              if (from >= to) return;
              own.Context.ReadBand(pass.Context, from - pass.Top, to - pass.Top, maskTop);
              pass.Band(*bandMask, own.Context, 0, to - from);
              own.Context.WriteBand(pass.Context);
            });
}

bool TPaintCoreRenderer::QueueDab(TPaintCorePaintSettingsRepaintAxis axis, const TPaintCoreMaskRows& rows,
                                  const TPaintCoreBuffer& mask, const TPaintCorePaintPoint& point,
                                  TPaintCoreRendererBandProc& band, std::atomic<bool>* formMade) {
  TQueuedDab& dab = TakeQueuedDab();
  TPaintCoreRendererContext& context = dab.Context;
  context.Open(point.XPos, point.YPos, mask.Width(), mask.Height(), axis, false);
  const TRect bounds = context.Bounds();
  // The blocks make the mask rows on the layer only: a kept form needs all of them.
  if (rows.Kept() && (!context.HasBands() || context.Offset().Y != 0 || bounds.Height() != mask.Height()))
    return false;
  if (context.HasBands()) {
    dab.Rows = rows;
    dab.Band = std::move(band);
    dab.FormMade = formMade;
    dab.FormRows = mask.Height();
    dab.RowsMade.store(0, std::memory_order_relaxed);
    // The dab's tiles are saved before any row of them changes: dabs in flight touch only
    // tiles that earlier dabs saved.
    context.SaveBounds();
    HoldUpdates(&FPaintSession.PaintData->Layer()->Pixel(), nullptr);
    // A reader that waits for the pixels gets them before the run goes on.
    if (FQueue.InFlight() > 0 && TZTKPixelsLock::Waited()) FQueue.Settle();
    constexpr int32_t rowsPerBlock = PaintCoreDabWalk::QueueBlockRows;
    FQueue.Post(
        bounds.Top / rowsPerBlock, (bounds.Bottom - 1) / rowsPerBlock, FQueueMembers,
        [this, &dab](int32_t member, int64_t block) { PaintQueuedBlock(dab, member, block); },
        [&dab] {
          // The lanes' completions order every block's rows before this; a skipped or failed
          // block leaves the form unmade.
          if (dab.FormMade != nullptr && dab.RowsMade.load(std::memory_order_relaxed) == dab.FormRows)
            dab.FormMade->store(true, std::memory_order_release);
        });
  }
  Repaint(axis, bounds);
  return true;
}

void TPaintCoreRenderer::PaintQueuedBlock(TQueuedDab& dab, int32_t member, int64_t block) {
  TPaintCoreRendererContext& context = dab.Context;
  const TRect& bounds = context.Bounds();
  constexpr int64_t rowsPerBlock = PaintCoreDabWalk::QueueBlockRows;
  // The block's rows of the dab, as rows of its bounds.
  const auto first = static_cast<int32_t>(std::max<int64_t>(block * rowsPerBlock, bounds.Top) - bounds.Top);
  const auto last = static_cast<int32_t>(std::min<int64_t>((block + 1) * rowsPerBlock, bounds.Bottom) - bounds.Top);
  if (first >= last) return;
  TBandMember& own = *FBandMembers[std::size_t(member)];
  const int32_t maskFirst = first + context.Offset().Y;
  dab.Rows.RowsInto(maskFirst, maskFirst + (last - first), own.Mask);
  if (dab.FormMade != nullptr) dab.RowsMade.fetch_add(last - first, std::memory_order_relaxed);
  own.Context.ReadBand(context, first, last, 0, &FStrokeTiles);
  dab.Band(own.Mask, own.Context, 0, last - first);
  own.Context.WriteBand(context, &FStrokeTiles);
}

TPaintCoreRenderer::TQueuedDab& TPaintCoreRenderer::TakeQueuedDab() {
  std::unique_ptr<TQueuedDab>& dab = FQueuedDabs[std::size_t(FQueue.Reserve())];
  if (!dab) {
    dab = std::make_unique<TQueuedDab>(FRegistry);
    dab->Context.Setup(FPaintSession.PaintData);
  }
  return *dab;
}

void TPaintCoreRenderer::Repaint(TPaintCorePaintSettingsRepaintAxis axis, const TRect& bounds) {
  TPaintCorePaintData* paintData = FPaintSession.PaintData;
  if (paintData == nullptr) return;
  const TRect& location = paintData->LayerLocation();
  const TRect area{bounds.Left + location.Left, bounds.Top + location.Top, bounds.Right + location.Left,
                   bounds.Bottom + location.Top};
  paintData->RepaintDocument(axis, area);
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
  Repaint(FAxis, area);
}
