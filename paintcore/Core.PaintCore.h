#pragma once
// The brush engine's single entry object: the registry of its modules, the painting lock and
// the per-stroke state (paint data, random numbers, merge slots). The modules are created in
// a fixed order and found through the registry by the modules that need them.

#include "paintcore/Core.PaintCore.BrushMethod.Helper.h"
#include "paintcore/Core.PaintCore.BrushOperators.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.Random.h"
#include "paintcore/Core.PaintCore.Registry.h"
#include "paintcore/Core.PaintCore.Undo.h"

#include <memory>
#include <mutex>
#include <span>

class TPaintCore : public TPaintCoreRegistry {
public:
  // The random generator starts from seed; strokes never depend on a particular sequence.
  explicit TPaintCore(uint32_t seed = 0);
  ~TPaintCore() override;
  TPaintCore(const TPaintCore&) = delete;
  TPaintCore& operator=(const TPaintCore&) = delete;

  // Once, at start-up: creates the brush types and methods in list order. A second call
  // raises EInvalidOperation.
  void Initialize(std::span<const TPaintCoreBrushTypeClass> types, std::span<const TPaintCoreBrushMethodClass> methods);

  TPaintCoreBrushOperators& BrushOperators() const { return *FBrushOperators; }
  TPaintCoreUndo& Undo() const { return *FUndo; }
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
  std::unique_ptr<TPaintCoreUndo> FUndo;
  std::unique_ptr<TPaintCorePaintData> FPaintData;
};

// Registers the engine in the types registry, as a singleton under its own class.
void RegisterPaintCoreTypes();
