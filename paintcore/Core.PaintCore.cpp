/*
 * Builds the painting engine's modules, enters each in the registry that the core itself is, and
 * takes them down again. Construction only creates and registers the modules. Initialize then
 * fills the ones that need brush types, brush methods or expression controllers, and it runs once
 * per core. The expression controllers travel as factories, so the list carries no controller
 * state.
 */
#include "paintcore/Core.PaintCore.h"

#include "core/Core.InvalidOperation.h"
#include "core/Core.TypesRegistry.h"
#include "paintcore/Core.PaintCore.Expression.Angle.h"
#include "paintcore/Core.PaintCore.Expression.Imagestamp.h"
#include "paintcore/Core.PaintCore.Expression.Opacity.h"
#include "paintcore/Core.PaintCore.Expression.Size.h"
#include "paintcore/Core.PaintCore.Expression.StandIn.h"
#include "paintcore/Core.PaintCore.Expression.StrokeOpacity.h"

namespace {

// The registry gets only a raw pointer, while ownership stays with the returned unique_ptr. The
// caller must therefore keep the module for as long as anyone may look it up. Arguments are passed
// on as lvalues, so a module can bind to the core itself.
template <class T, class... Args>
std::unique_ptr<T> CreateModule(TPaintCoreRegistry& registry, Args&... args) {
  auto module = std::make_unique<T>(args...);
  registry.Register<T>(module.get());
  return module;
}

// The lambda returns a unique_ptr to T, which std::function converts to a unique_ptr to the
// controller base.
template <class T>
TPaintCoreExpressionControllerClass ControllerClass() {
  return [] { return std::make_unique<T>(); };
}

}  // namespace

TPaintCore::TPaintCore(uint32_t seed) {
  FRandom.SetSeed(seed);
  // The same object seen as its registry base. Modules built below receive a core that is still
  // under construction: while FUndo is created, FRenderer is still null, so a module constructor
  // must not reach for a later module.
  TPaintCoreRegistry& registry = *this;
  FBrushOperators = CreateModule<TPaintCoreBrushOperators>(*this, registry);
  FExpression = CreateModule<TPaintCoreExpression>(*this);
  FUndo = CreateModule<TPaintCoreUndo>(*this);
  FRenderer = CreateModule<TPaintCoreRenderer>(*this, registry);
  FClone = CreateModule<TPaintCoreClone>(*this);
  FColors = CreateModule<TPaintCoreColors>(*this, registry);
  FImpasto = CreateModule<TPaintCoreImpasto>(*this);
  FBufferTransformation = CreateModule<TPaintCoreBufferTransformation>(*this);
  FBufferSubsample = CreateModule<TPaintCoreBufferSubsample>(*this);
  FMirror = CreateModule<TPaintCoreMirror>(*this);
  FJitter = CreateModule<TPaintCoreJitter>(*this);
  FPaintSession = TPaintCorePaintSession::Create();
  // The paint data gets the generator seeded above. It is not entered in the registry, and neither
  // is the session.
  FPaintData = std::make_unique<TPaintCorePaintData>(FRandom);
}

TPaintCore::~TPaintCore() {
  // The modules go in the reverse order of their creation, then the paint data.
  FJitter.reset();
  FMirror.reset();
  FBufferSubsample.reset();
  FBufferTransformation.reset();
  FImpasto.reset();
  FColors.reset();
  FClone.reset();
  FRenderer.reset();
  FUndo.reset();
  FExpression.reset();
  FBrushOperators.reset();
  // Declared last, the paint data would go first under default member destruction. The explicit
  // resets keep it alive until every module is gone.
  FPaintData.reset();
}

void TPaintCore::Initialize(std::span<const TPaintCoreBrushTypeClass> types,
                            std::span<const TPaintCoreBrushMethodClass> methods) {
  // The merge kernels and stroke attributes are chosen per stroke (TPaintCoreMergeProcs), so
  // nothing global is set up for them here.
  if (FBrushOperators->Initialized()) throw EInvalidOperation("Paint core already initialized");
  FColors->Initialize();
  FRenderer->Initialize();
  FBrushOperators->Initialize(types, methods);
  FExpression->Initialize(ExpressionControllerClasses());
  FJitter->Initialize();
}

std::vector<TPaintCoreExpressionControllerClass> TPaintCore::ExpressionControllerClasses() {
  return {ControllerClass<TPaintCoreExpressionSize>(),          ControllerClass<TPaintCoreExpressionOpacity>(),
          ControllerClass<TPaintCoreExpressionAngle>(),         ControllerClass<TPaintCoreExpressionJitter>(),
          ControllerClass<TPaintCoreExpressionAirbrush>(),      ControllerClass<TPaintCoreExpressionImpastoDepth>(),
          ControllerClass<TPaintCoreExpressionGrain>(),         ControllerClass<TPaintCoreExpressionFeature>(),
          ControllerClass<TPaintCoreExpressionImagestamp>(),    ControllerClass<TPaintCoreExpressionImpastoSmooth>(),
          ControllerClass<TPaintCoreExpressionStrokeOpacity>(), ControllerClass<TPaintCoreExpressionWaterFlow>(),
          ControllerClass<TPaintCoreExpressionWaterRate>(),     ControllerClass<TPaintCoreExpressionBleed>(),
          ControllerClass<TPaintCoreExpressionResaturation>()};
}

void RegisterPaintCoreTypes() { TTypesRegistry::Add<TPaintCore, TPaintCore>().AsSingleton(); }
