#pragma once
// The brush engine's single entry object: the registry of its modules, the painting lock and
// the per-stroke state (paint data, random numbers, merge slots). The modules are created in
// a fixed order and found through the registry by the modules that need them.
//
// A stroke: StartPainting with the settings and the first point, PaintTo for every further
// point, StopPainting at the end, which commits the stroke as one undo entry. One stroke runs
// at a time; the painting lock is held from StartPainting to the end of the stroke and is not
// tied to a thread, so the stroke may end on another thread than it started on. Failures
// reach OnError with their message; a stroke that fails ends at once and keeps what it
// painted as its undo entry.

#include "paintcore/Core.PaintCore.BrushMethod.Helper.h"
#include "paintcore/Core.PaintCore.BrushOperators.h"
#include "paintcore/Core.PaintCore.BufferSubsample.h"
#include "paintcore/Core.PaintCore.BufferTransformation.h"
#include "paintcore/Core.PaintCore.Clone.h"
#include "paintcore/Core.PaintCore.Colors.h"
#include "paintcore/Core.PaintCore.Expression.h"
#include "paintcore/Core.PaintCore.Impasto.h"
#include "paintcore/Core.PaintCore.Jitter.h"
#include "paintcore/Core.PaintCore.Mirror.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.Random.h"
#include "paintcore/Core.PaintCore.PaintSession.h"
#include "paintcore/Core.PaintCore.Registry.h"
#include "paintcore/Core.PaintCore.Renderer.h"
#include "paintcore/Core.PaintCore.Undo.h"

#include <QString>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class TPaintCore : public TPaintCoreRegistry {
public:
  // The random generator starts from seed; strokes never depend on a particular sequence.
  explicit TPaintCore(uint32_t seed = 0);
  ~TPaintCore() override;
  TPaintCore(const TPaintCore&) = delete;
  TPaintCore& operator=(const TPaintCore&) = delete;

  // Once, at start-up: the colours and the renderer, the brush types and methods in list
  // order, the fifteen expression controllers and the jitter table. A second call raises
  // EInvalidOperation.
  void Initialize(std::span<const TPaintCoreBrushTypeClass> types, std::span<const TPaintCoreBrushMethodClass> methods);
  // With the brush types and methods the engine has.
  void Initialize();
  // Circular, Imagestamp and Captured (ids 0 to 2).
  static std::vector<TPaintCoreBrushTypeClass> BrushTypeClasses();
  // Cover, MildCover, BuildUp, Eraser and Smear (ids 0 to 4).
  static std::vector<TPaintCoreBrushMethodClass> BrushMethodClasses();

  // False at once when the settings cannot paint or another stroke runs. A brush type or
  // method id the engine lacks is reported ("Brush type %d is not available", "Brush method
  // %d is not available") and declines the stroke. brushData is used when it is valid for
  // the settings, else the type builds its own.
  bool StartPainting(const TPaintCorePaintSettings& settings, const TPaintCorePaintInput& startPoint);
  bool StartPainting(const TPaintCorePaintSettings& settings, std::shared_ptr<TPaintCoreBrushData> brushData,
                     const TPaintCorePaintInput& startPoint);
  // Walks to point. False when no stroke runs; a cancelled stroke is stopped here.
  bool PaintTo(const TPaintCorePaintInput& point);
  bool PaintTo(const TPaintCorePaintInput& startPoint, const TPaintCorePaintInput& stopPoint);
  // Ends the stroke and commits it; False when none runs or the end failed. The lock is
  // released in every case.
  bool StopPainting();
  // From any thread: flags the running stroke, which the next PaintTo stops. False when no
  // stroke runs or it is flagged already.
  bool CancelPainting();
  bool Painting() const { return FPainting.load(); }

  // The events, on the painting thread.
  std::function<void()> OnPaintStart;
  std::function<void()> OnPaintStop;
  std::function<void(const QString& message)> OnError;
  // The expression controllers in the order the engine creates and applies them.
  static std::vector<TPaintCoreExpressionControllerClass> ExpressionControllerClasses();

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
  // Runs step and reports its failure; answers whether it succeeded.
  bool Guarded(const std::function<void()>& step);
  void ReportError(std::exception_ptr error);
  // Ends the stroke: every step runs even when an earlier one fails.
  bool FinishStroke(bool notify);
  bool RunStroke(const std::function<void()>& step);

  // The painting lock: set from the start of a stroke to its end, by whichever thread.
  std::atomic<bool> FLocked{false};
  std::atomic<bool> FPainting{false};
  std::atomic<bool> FCancelled{false};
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

// Registers the engine in the types registry, as a singleton under its own class.
void RegisterPaintCoreTypes();
