#include "paintcore/Core.PaintCore.h"

#include "core/Core.TypesRegistry.h"

TPaintCore::TPaintCore(uint32_t seed) {
  FRandom.SetSeed(seed);
  FBrushOperators = std::make_unique<TPaintCoreBrushOperators>(*this);
  Register<TPaintCoreBrushOperators>(FBrushOperators.get());
  FUndo = std::make_unique<TPaintCoreUndo>();
  Register<TPaintCoreUndo>(FUndo.get());
  FPaintData = std::make_unique<TPaintCorePaintData>(FRandom);
}

TPaintCore::~TPaintCore() {
  // The modules go in the reverse order of their creation, then the paint data.
  FUndo.reset();
  FBrushOperators.reset();
  FPaintData.reset();
}

void TPaintCore::Initialize(std::span<const TPaintCoreBrushTypeClass> types,
                            std::span<const TPaintCoreBrushMethodClass> methods) {
  FBrushOperators->Initialize(types, methods);
}

void RegisterPaintCoreTypes() { TTypesRegistry::Add<TPaintCore, TPaintCore>().AsSingleton(); }
