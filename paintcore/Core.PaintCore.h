#pragma once
// The brush engine's single entry object: the registry of its modules, the painting lock and
// the per-stroke state (paint data, random numbers, merge slots). The modules are created in
// a fixed order and found through the registry by the modules that need them.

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

#include <memory>
#include <mutex>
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
  // Held by a stroke from its start to its end.
  std::mutex& PaintingLock() { return FPaintingLock; }

private:
  std::mutex FPaintingLock;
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
