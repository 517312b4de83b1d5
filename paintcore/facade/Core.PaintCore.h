#pragma once
// The brush engine's single entry object: the registry of its modules, the painting lock and
// the per-stroke state (paint data, random numbers, merge slots). The modules are created in
// a fixed order and found through the registry by the modules that need them.
//
// A stroke: StartPainting with the settings and the first point, PaintTo for every further
// point, StopPainting at the end, which commits the stroke as one undo entry. Whole strokes
// are serialised: a start on another thread waits until the running stroke ends, and every
// call of a stroke comes from the thread that started it (calls from other threads are
// refused). No failure escapes the entry points: they answer False and report the failure
// through OnError; a stroke whose step failed ends at its next call and keeps what it painted
// as its undo entry. TPaintCoreStrokeGuard ends a stroke its client leaves open.

#include "paintcore/Core.PaintCore.BrushMethod.Helper.h"
#include "paintcore/Core.PaintCore.BrushOperators.h"
#include "paintcore/Core.PaintCore.BufferSubsample.h"
#include "paintcore/Core.PaintCore.BufferTransformation.h"
#include "paintcore/Core.PaintCore.Clone.h"
#include "paintcore/Core.PaintCore.Colors.h"
#include "paintcore/expressions/Core.PaintCore.Expression.h"
#include "paintcore/renderer/Core.PaintCore.Impasto.h"
#include "paintcore/Core.PaintCore.Jitter.h"
#include "paintcore/Core.PaintCore.Mirror.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.PaintSession.h"
#include "paintcore/Core.PaintCore.Random.h"
#include "paintcore/Core.PaintCore.Registry.h"
#include "paintcore/renderer/Core.PaintCore.Renderer.h"
#include "paintcore/Core.PaintCore.Undo.h"
#include "paintcore/facade/Core.PaintCore.PaintingLock.h"

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class TPaintCore : public TPaintCoreRegistry {
public:
  using TNotifyEvent = std::function<void(TPaintCore& sender)>;
  // error: the failure being handled, null when what was raised is no exception object; valid
  // only during the call.
  using TErrorEvent = std::function<void(TPaintCore& sender, const std::exception* error)>;

  // The random generator starts from seed; tests fix it, strokes need no particular sequence.
  explicit TPaintCore(uint32_t seed = 0);
  // A stroke still open is committed first; then the modules go in reverse creation order.
  ~TPaintCore() override;
  TPaintCore(const TPaintCore&) = delete;
  TPaintCore& operator=(const TPaintCore&) = delete;

  // Once, before any stroke: the colours and the renderer, the brush types and methods in list
  // order, the fifteen expression controllers and the jitter table. A second call raises
  // EInvalidOperation ("Brush operators already initialized") and changes nothing.
  void Initialize(std::span<const TPaintCoreBrushTypeClass> types, std::span<const TPaintCoreBrushMethodClass> methods);
  // With the brush types and methods the engine has.
  void Initialize();

  // Opens a stroke. False at once when the settings cannot paint, when the calling thread has
  // a stroke open, or when no brush type or method has the settings' ids (no error event);
  // waits while another thread's stroke runs. The brush settings of the stroke are brought
  // into range first (one warning naming the fields). brushData is used when it is valid for
  // the settings, else the type builds its own. A failure reaches OnError and ends the stroke.
  bool StartPainting(const TPaintCorePaintSettings& settings, const TPaintCorePaintInput& startPoint);
  bool StartPainting(const TPaintCorePaintSettings& settings, std::shared_ptr<TPaintCoreBrushData> brushData,
                     const TPaintCorePaintInput& startPoint);
  // Walks to point. False when this thread has no stroke open; a cancelled stroke is stopped
  // here and the stop's result returned. A failure reaches OnError, answers False and cancels
  // the stroke, so the next call ends it.
  bool PaintTo(const TPaintCorePaintInput& point);
  bool PaintTo(const TPaintCorePaintInput& startPoint, const TPaintCorePaintInput& stopPoint);
  // Ends the stroke and commits it; the stop point itself is not painted. False when this
  // thread has no stroke open or a step of the end failed; the lock is released in every case.
  bool StopPainting(const TPaintCorePaintInput& stopPoint);
  // From any thread: flags the open stroke, which its next call ends. False when no stroke is
  // open or it is flagged already.
  bool CancelPainting();
  bool IsPainting() const { return FIsPainting.load(); }

  // Raised on the painting thread.
  TNotifyEvent OnPaintingStarted;
  TNotifyEvent OnPaintingStopped;
  TErrorEvent OnError;

  TPaintCoreBrushOperators& BrushOperators() const { return *FBrushOperators; }
  TPaintCoreUndo& Undo() const { return *FUndo; }
  TPaintCoreExpression& Expression() const { return *FExpression; }
  TPaintCoreRenderer& Renderer() const { return *FRenderer; }
  TPaintCoreClone& Clone() const { return *FClone; }
  TPaintCoreColors& Colors() const { return *FColors; }
  TPaintCoreImpasto& Impasto() const { return *FImpasto; }
  TPaintCoreBufferTransformation& BufferTransformation() const { return *FBufferTransformation; }
  TPaintCoreBufferSubsample& BufferSubsample() const { return *FBufferSubsample; }
  TPaintCoreMirror& Mirror() const { return *FMirror; }
  TPaintCoreJitter& Jitter() const { return *FJitter; }
  TPaintCorePaintSession& PaintSession() { return FPaintSession; }
  TPaintCorePaintData& PaintData() const { return *FPaintData; }
  TPaintCoreRandom& Random() { return FRandom; }
  // The stroke's merge slots, selected when a stroke starts.
  TPaintCoreMergeProcs& MergeProcs() { return FMergeProcs; }

private:
  // The steps of a start once the lock is held and the type and method are known.
  void BeginStroke(const TPaintCorePaintSettings& settings, std::shared_ptr<TPaintCoreBrushData> brushData,
                   const TPaintCorePaintInput& startPoint);
  // Runs one painting step of the calling thread's stroke (see PaintTo). A template rather
  // than a std::function: it runs for every pen point.
  template <class F>
  bool RunStroke(const TPaintCorePaintInput& stopPoint, F&& step);
  // Ends the stroke: every step runs even when an earlier one fails; frees the lock.
  bool FinishStroke(bool notify);
  bool OwnsStroke() const { return FIsPainting && FPaintingLock.HeldByCurrentThread(); }
  // Hands the failure being handled to OnError; nothing it raises escapes.
  void DoError() noexcept;

  std::atomic<bool> FIsPainting{false};
  TPaintCorePaintingLock FPaintingLock;
  std::atomic<bool> FIsCancelled{false};
  TPaintCoreBrushType* FBrushType = nullptr;
  TPaintCoreBrushMethod* FBrushMethod = nullptr;
  bool FWithMethod = false;
  TPaintCoreRandom FRandom;
  TPaintCoreMergeProcs FMergeProcs;
  std::unique_ptr<TPaintCoreBrushOperators> FBrushOperators;
  std::unique_ptr<TPaintCoreExpression> FExpression;
  std::unique_ptr<TPaintCoreUndo> FUndo;
  std::unique_ptr<TPaintCoreRenderer> FRenderer;
  std::unique_ptr<TPaintCoreClone> FClone;
  std::unique_ptr<TPaintCoreColors> FColors;
  std::unique_ptr<TPaintCoreImpasto> FImpasto;
  std::unique_ptr<TPaintCoreBufferTransformation> FBufferTransformation;
  std::unique_ptr<TPaintCoreBufferSubsample> FBufferSubsample;
  std::unique_ptr<TPaintCoreMirror> FMirror;
  std::unique_ptr<TPaintCoreJitter> FJitter;
  TPaintCorePaintSession FPaintSession;
  std::unique_ptr<TPaintCorePaintData> FPaintData;
};

// The engine's brush types: Circular, Imagestamp, Captured, Airbrush, PixelAirbrush, Pixel,
// HairyBrush and Watercolor (ids 0 to 7).
std::vector<TPaintCoreBrushTypeClass> GetBrushTypeClasses();
// The engine's brush methods: Cover, MildCover, BuildUp, Eraser, Smear, Clone, Coloring, Warp and
// Other (ids 0 to 8).
std::vector<TPaintCoreBrushMethodClass> GetBrushMethodClasses();
// The fifteen expression controllers in the order the engine creates and applies them.
std::vector<TPaintCoreExpressionControllerClass> GetExpressionControllerClasses();

// Registers the engine in the types registry, as a singleton under its own class.
void RegisterPaintCoreTypes();
