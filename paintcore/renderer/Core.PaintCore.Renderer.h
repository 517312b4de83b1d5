#pragma once
// Renders every dab: cuts the layer under the dab into a context, lets the brush method paint
// the colour and the impasto module the depth, writes the result back (the undo recorder
// saving the tiles first) and asks the caller to repaint. It touches no pixel itself.

#include "paintcore/renderer/Core.PaintCore.BandCrew.h"
#include "paintcore/Core.PaintCore.BufferTransformation.h"
#include "paintcore/renderer/Core.PaintCore.DabQueue.h"
#include "paintcore/Core.PaintCore.PaintPoint.h"
#include "paintcore/Core.PaintCore.PaintSession.h"
#include "paintcore/renderer/Core.PaintCore.Renderer.Context.h"
#include "paintcore/renderer/Core.PaintCore.Renderer.StrokeTiles.h"
#include "paintcore/renderer/Core.PaintCore.Renderer.Tiles.h"

#include <array>
#include <atomic>
#include <memory>
#include <vector>

class TPaintCoreImpasto;
class TPaintCoreRegistry;
class TZTKBitmap;

class TPaintCoreRenderer {
public:
  explicit TPaintCoreRenderer(TPaintCoreRegistry& registry);
  ~TPaintCoreRenderer();
  TPaintCoreRenderer(const TPaintCoreRenderer&) = delete;
  TPaintCoreRenderer& operator=(const TPaintCoreRenderer&) = delete;

  // Once, with the engine: creates the context and finds the impasto module. A second call
  // raises EInvalidOperation.
  void Initialize();
  // At stroke start.
  void Setup(const TPaintCorePaintSession& session);
  // Whether the stroke's large dabs go to the dab queue: with helpers on the engine's pool, a
  // method whose bands may be bound to each dab, and no depth. A scaled form a queued dab
  // keeps is made by its bands, after the call that queued it returned.
  // Asked first once the stroke's first dab is prepared.
  bool Queues();
  // Waits until every queued dab is painted, and raises the first error one of them raised.
  // Before anything reads the layer's pixels or the stroke's state that the bands use, and
  // at the end of a stroke, before its undo entry is made.
  void Settle();
  // At stroke end: gives back the layer tiles the stroke's dabs kept locked, which must
  // happen before the engine's memory manager goes, and the pool workers that painted bands,
  // and closes the layer's update bracket.
  void Finish();
  // One dab of mask centred on point, painted by the stroke's brush method and the impasto
  // module. The repaint is requested on every path, also for a dab off the layer and when a
  // procedure raises; the error then propagates.
  void RenderMask(TPaintCorePaintSettingsRepaintAxis axis, TPaintCoreBuffer& mask, const TPaintCorePaintPoint& point);
  // The part of a mask of size centred on point that RenderMask would paint on the layer, in
  // mask pixels: a dab mask made only there paints the same. The whole mask before the
  // renderer is set up.
  TRect MaskOnLayer(const TPaintCorePaintPoint& point, TSize size) const;
  // The same with the caller's procedures; an empty procedure paints nothing.
  void RenderMask(TPaintCorePaintSettingsRepaintAxis axis, TPaintCoreBuffer& mask, const TPaintCorePaintPoint& point,
                  const TPaintCoreRendererPaintProc& pixelPaintProc, const TPaintCoreRendererPaintProc& impastoPaintProc);

  // One dab of a mask made by rows, to be the mask of the first form: when the method paints
  // in bands and the dab paints no depth, a large dab is made, read, painted and written back
  // band by band in one pass, on the engine's pool or, where the pool is not to be used, on
  // the calling thread alone (a dab from LeastPassBandPixels(1) on), the pixels the same as the
  // first form's; else the mask is made whole and the first form paints it. The bands make
  // their mask rows in buffers of their own, and only those they paint: after the pass, mask
  // need not hold the dab's rows, but a kept form of the plan is whole. Where the stroke
  // Queues, a dab of a plan that makes its rows goes to the dab queue
  // instead, bound to what the method paints it with now: the call returns once the dab is
  // posted, and the helpers paint it after the dabs before it, while the layer's pixels lock
  // keeps readers out until they are done. A plan that keeps its scaled form is queued only
  // where the dab's rows make every row of the form; formMade, given with such a plan, is
  // set (release) once they are made: on return, or for a queued dab when its blocks have
  // run, and not when one of them failed.
  void RenderMaskRows(TPaintCorePaintSettingsRepaintAxis axis, const TPaintCoreMaskRows& rows, TPaintCoreBuffer& mask,
                      const TPaintCorePaintPoint& point, std::atomic<bool>* formMade = nullptr);

  // Null before Initialize.
  TPaintCoreRendererContext* Context() const { return FContext.get(); }

private:
  // Opens the layer's updates, runs paint, which opens the context and paints the dab, and
  // closes the dab on every path.
  template <class F>
  void RenderDab(TPaintCorePaintSettingsRepaintAxis axis, F&& paint);
  // Opens the update bracket of the dab's bitmaps (depth nullptr when the dab paints none)
  // unless the dab before opened it: it stays open from dab to dab until the stroke ends, a
  // dab paints other bitmaps or a dab fails, so that a stroke of small dabs does not pay
  // for it with every dab. The bracket only holds back change notifications; the pixels lock
  // keeps readers from seeing a dab half written.
  void HoldUpdates(TZTKBitmap* pixel, TZTKBitmap* depth);
  void ReleaseUpdates();
  // The whole-dab pass of both RenderMask forms; pixelsOnDemand leaves the colour pixels to the
  // procedures (TPaintCoreRendererContext::ReadPixel).
  void Render(TPaintCorePaintSettingsRepaintAxis axis, TPaintCoreBuffer& mask, const TPaintCorePaintPoint& point,
              const TPaintCoreRendererPaintProc& pixelPaintProc, const TPaintCoreRendererPaintProc& impastoPaintProc,
              bool pixelsOnDemand);
  // Finalizes the context and requests the repaint; closes the update bracket when the dab
  // failed or its write back fails.
  void CloseDab(bool failed);
  // RenderMaskRows's ways on the calling thread and the band crew.
  void PaintMaskRows(TPaintCorePaintSettingsRepaintAxis axis, const TPaintCoreMaskRows& rows, TPaintCoreBuffer& mask,
                     const TPaintCorePaintPoint& point);
  // The one pass of RenderMaskRows over an opened context, on members threads.
  void PaintBands(const TPaintCoreMaskRows& rows, TPaintCoreBuffer& mask, const TPaintCoreRendererBandProc& band,
                  int32_t members);
  // RenderMaskRows's way through the dab queue, with the method's band bound to the dab; false,
  // with nothing done, for a plan that keeps its form where the dab's rows would not make all
  // of it.
  bool QueueDab(TPaintCorePaintSettingsRepaintAxis axis, const TPaintCoreMaskRows& rows, const TPaintCoreBuffer& mask,
                const TPaintCorePaintPoint& point, TPaintCoreRendererBandProc& band, std::atomic<bool>* formMade);
  // Asks the caller to repaint the dab's bounds, in layer pixels.
  void Repaint(TPaintCorePaintSettingsRepaintAxis axis, const TRect& bounds);

  TPaintCoreRegistry& FRegistry;
  TPaintCoreImpasto* FImpasto = nullptr;
  // The impasto module's paint procedure, empty without the module.
  TPaintCoreRendererPaintProc FDepthProc;
  TPaintCorePaintSession FPaintSession;
  // Before the context, which uses it until it goes.
  TPaintCoreRendererTiles FKeptTiles;
  std::unique_ptr<TPaintCoreRendererContext> FContext;
  TPaintCorePaintSettingsRepaintAxis FAxis = 1;
  // The bitmaps whose update bracket is open, nullptr when none is.
  TZTKBitmap* FUpdatedPixel = nullptr;
  TZTKBitmap* FUpdatedDepth = nullptr;
  // Paints the bands of the stroke's large dabs beside the stroke's thread.
  TPaintCoreBandCrew FCrew;
  // What each member of the crew paints its bands in: a context and the band's mask rows.
  struct TBandMember {
    explicit TBandMember(TPaintCoreRegistry& registry) : Context(registry) {}
    TPaintCoreRendererContext Context;
    TPaintCoreBuffer Mask;
  };
  std::vector<std::unique_ptr<TBandMember>> FBandMembers;
  // A dab in the queue: its place on the layer, its plan of mask rows and its bound band.
  struct TQueuedDab {
    explicit TQueuedDab(TPaintCoreRegistry& registry) : Context(registry) {}
    TPaintCoreRendererContext Context;
    TPaintCoreMaskRows Rows;
    TPaintCoreRendererBandProc Band;
    // Where the plan keeps its form: the flag to set once the blocks made every row of it, the
    // form's rows and the rows the blocks made so far.
    std::atomic<bool>* FormMade = nullptr;
    int32_t FormRows = 0;
    std::atomic<int32_t> RowsMade{0};
  };
  // Paints one block of layer rows of a queued dab, in the scratch of the member that runs it.
  void PaintQueuedBlock(TQueuedDab& dab, int32_t member, int64_t block);
  // The record of the queue's next pass: the one of its slot in the ring, free once the queue
  // reserved the slot.
  TQueuedDab& TakeQueuedDab();
  // The queue's helpers for this stroke, 0 where it paints without the queue.
  int32_t FQueueMembers = 0;
  bool FQueueAsked = false;
  // By slot of the queue's ring, made when first needed.
  std::array<std::unique_ptr<TQueuedDab>, TPaintCoreDabQueue::Capacity> FQueuedDabs;
  // The layer's tiles the queued dabs paint. While any dab is in flight the pixels lock is
  // held for them: taken by the stroke's thread when it posts to an idle queue, given back by
  // the thread that paints the last block.
  TPaintCoreRendererStrokeTiles FStrokeTiles;
  // Last, so that it settles before the records and tiles its dabs use go.
  TPaintCoreDabQueue FQueue;
};
