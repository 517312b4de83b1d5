/*
 * Owns the engine's modules and carries a stroke through them. The constructor creates and
 * registers the modules, and Initialize fills them once. StartPainting takes the painting lock,
 * picks the brush type and method and sets the modules up; PaintTo then feeds points through
 * RunStroke, which turns an exception into a cancelled stroke. FinishStroke ends the stroke for a
 * stop, a failed start or the engine's destruction, and frees the lock. FIsPainting, FIsCancelled
 * and FWithMethod hold the stroke's state between these calls.
 */
#include "paintcore/facade/Core.PaintCore.h"

#include "core/Core.InvalidOperation.h"
#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.BuildUp.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Clone.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Coloring.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Cover.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Eraser.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.MildCover.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Other.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Smear.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Warp.h"
#include "paintcore/types/Core.PaintCore.BrushType.Airbrush.h"
#include "paintcore/types/Core.PaintCore.BrushType.Captured.h"
#include "paintcore/types/Core.PaintCore.BrushType.Circular.h"
#include "paintcore/types/Core.PaintCore.BrushType.HairyBrush.h"
#include "paintcore/types/Core.PaintCore.BrushType.Imagestamp.h"
#include "paintcore/types/Core.PaintCore.BrushType.Pixel.h"
#include "paintcore/types/Core.PaintCore.BrushType.PixelAirbrush.h"
#include "paintcore/types/Core.PaintCore.BrushType.Watercolor.h"
#include "paintcore/expressions/Core.PaintCore.Expression.Airbrush.h"
#include "paintcore/expressions/Core.PaintCore.Expression.Angle.h"
#include "paintcore/expressions/Core.PaintCore.Expression.Bleed.h"
#include "paintcore/expressions/Core.PaintCore.Expression.Feature.h"
#include "paintcore/expressions/Core.PaintCore.Expression.Grain.h"
#include "paintcore/expressions/Core.PaintCore.Expression.Imagestamp.h"
#include "paintcore/expressions/Core.PaintCore.Expression.ImpastoDepth.h"
#include "paintcore/expressions/Core.PaintCore.Expression.ImpastoSmooth.h"
#include "paintcore/expressions/Core.PaintCore.Expression.Jitter.h"
#include "paintcore/expressions/Core.PaintCore.Expression.Opacity.h"
#include "paintcore/expressions/Core.PaintCore.Expression.Resaturation.h"
#include "paintcore/expressions/Core.PaintCore.Expression.Size.h"
#include "paintcore/expressions/Core.PaintCore.Expression.StrokeOpacity.h"
#include "paintcore/expressions/Core.PaintCore.Expression.WaterFlow.h"
#include "paintcore/expressions/Core.PaintCore.Expression.WaterRate.h"

#include <QStringList>

namespace {

// The registry gets a plain pointer and the caller gets the ownership, so the result must be kept:
// dropping it destroys the module at once.
template <class T, class... Args>
std::unique_ptr<T> CreateModule(TPaintCoreRegistry& registry, Args&... args) {
  auto module = std::make_unique<T>(args...);
  registry.Register<T>(module.get());
  return module;
}

// Wraps the construction in a function, so nothing is created until the expression container's
// Initialize calls it.
template <class T>
TPaintCoreExpressionControllerClass ControllerClass() {
  return [] { return std::make_unique<T>(); };
}

// Like ControllerClass, but the object receives the registry when it is made, through which it can
// find the other modules.
template <class T, class TClass>
TClass OperatorClass() {
  return [](TPaintCoreRegistry& registry) { return std::make_unique<T>(registry); };
}

using TPaintCoreLog = TLog<TPaintCore>;

}  // namespace

TPaintCore::TPaintCore(uint32_t seed) {
  FRandom.SetSeed(seed);
  // The engine is its own registry; modules that need others are given it under this base type.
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
  FPaintData = std::make_unique<TPaintCorePaintData>(FRandom);
  // The methods find the stroke's kernels like any other module.
  Register<TPaintCoreMergeProcs>(&FMergeProcs);
}

// The open stroke is finished before the first reset because FinishStroke still uses the renderer,
// clone, impasto and undo modules. Passing false leaves OnPaintingStopped uncalled.
TPaintCore::~TPaintCore() {
  // A stroke still open is committed, so its pixels keep their undo entry.
  if (FIsPainting) FinishStroke(false);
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
  FPaintData.reset();
}

void TPaintCore::Initialize(std::span<const TPaintCoreBrushTypeClass> types,
                            std::span<const TPaintCoreBrushMethodClass> methods) {
  // The merge kernels and stroke attributes are chosen per stroke (TPaintCoreMergeProcs), so
  // nothing global is set up for them here. A second call is refused before anything of the
  // first is touched again.
  if (FBrushOperators->Initialized()) throw EInvalidOperation("Brush operators already initialized");
  FColors->Initialize();
  FRenderer->Initialize();
  FBrushOperators->Initialize(types, methods);
  // The span looks into a temporary vector that lives until this call returns, and the container
  // reads it only during the call.
  FExpression->Initialize(GetExpressionControllerClasses());
  FJitter->Initialize();
}

void TPaintCore::Initialize() { Initialize(GetBrushTypeClasses(), GetBrushMethodClasses()); }

// The order is that of the per-dab controllers on each dab. Moving an entry can change which
// random number a Random-driven controller draws, and so the look of a stroke.
std::vector<TPaintCoreExpressionControllerClass> GetExpressionControllerClasses() {
  return {ControllerClass<TPaintCoreExpressionSize>(),          ControllerClass<TPaintCoreExpressionOpacity>(),
          ControllerClass<TPaintCoreExpressionAngle>(),         ControllerClass<TPaintCoreExpressionJitter>(),
          ControllerClass<TPaintCoreExpressionAirbrush>(),      ControllerClass<TPaintCoreExpressionImpastoDepth>(),
          ControllerClass<TPaintCoreExpressionGrain>(),         ControllerClass<TPaintCoreExpressionFeature>(),
          ControllerClass<TPaintCoreExpressionImagestamp>(),    ControllerClass<TPaintCoreExpressionImpastoSmooth>(),
          ControllerClass<TPaintCoreExpressionStrokeOpacity>(), ControllerClass<TPaintCoreExpressionWaterFlow>(),
          ControllerClass<TPaintCoreExpressionWaterRate>(),     ControllerClass<TPaintCoreExpressionBleed>(),
          ControllerClass<TPaintCoreExpressionResaturation>()};
}

// These are factories, not objects. A new brush type has to be listed here for the parameterless
// Initialize to pass it on.
std::vector<TPaintCoreBrushTypeClass> GetBrushTypeClasses() {
  return {OperatorClass<TPaintCoreBrushTypeCircular, TPaintCoreBrushTypeClass>(),
          OperatorClass<TPaintCoreBrushTypeImagestamp, TPaintCoreBrushTypeClass>(),
          OperatorClass<TPaintCoreBrushTypeCaptured, TPaintCoreBrushTypeClass>(),
          OperatorClass<TPaintCoreBrushTypeAirbrush, TPaintCoreBrushTypeClass>(),
          OperatorClass<TPaintCoreBrushTypePixelAirbrush, TPaintCoreBrushTypeClass>(),
          OperatorClass<TPaintCoreBrushTypePixel, TPaintCoreBrushTypeClass>(),
          OperatorClass<TPaintCoreBrushTypeHairyBrush, TPaintCoreBrushTypeClass>(),
          OperatorClass<TPaintCoreBrushTypeWatercolor, TPaintCoreBrushTypeClass>()};
}

// The brush methods are listed in the same way; which one a stroke uses is looked up from its
// settings in StartPainting.
std::vector<TPaintCoreBrushMethodClass> GetBrushMethodClasses() {
  return {OperatorClass<TPaintCoreBrushMethodCover, TPaintCoreBrushMethodClass>(),
          OperatorClass<TPaintCoreBrushMethodMildCover, TPaintCoreBrushMethodClass>(),
          OperatorClass<TPaintCoreBrushMethodBuildUp, TPaintCoreBrushMethodClass>(),
          OperatorClass<TPaintCoreBrushMethodEraser, TPaintCoreBrushMethodClass>(),
          OperatorClass<TPaintCoreBrushMethodSmear, TPaintCoreBrushMethodClass>(),
          OperatorClass<TPaintCoreBrushMethodClone, TPaintCoreBrushMethodClass>(),
          OperatorClass<TPaintCoreBrushMethodColoring, TPaintCoreBrushMethodClass>(),
          OperatorClass<TPaintCoreBrushMethodWarp, TPaintCoreBrushMethodClass>(),
          OperatorClass<TPaintCoreBrushMethodOther, TPaintCoreBrushMethodClass>()};
}

// May be called only while an exception is being handled: the bare throw raises that exception
// again to learn its type, and with none in flight the program would terminate.
void TPaintCore::DoError() noexcept {
  // The handler's own failure must not escape the engine's cleanup.
  try {
    try {
      throw;
    } catch (const std::exception& e) {
      TPaintCoreLog::Error("%s", e.what());
      // The pointer refers to the exception in flight, so a handler must copy what it wants to
      // keep. Anything not derived from std::exception arrives as null below.
      if (OnError) OnError(*this, &e);
    } catch (...) {
      TPaintCoreLog::Error("Unknown error while painting");
      if (OnError) OnError(*this, nullptr);
    }
  } catch (...) {
    TPaintCoreLog::Error("The painting error handler failed");
  }
}

bool TPaintCore::StartPainting(const TPaintCorePaintSettings& settings, const TPaintCorePaintInput& startPoint) {
  return StartPainting(settings, nullptr, startPoint);
}

bool TPaintCore::StartPainting(const TPaintCorePaintSettings& settings, std::shared_ptr<TPaintCoreBrushData> brushData,
                               const TPaintCorePaintInput& startPoint) {
  // Tested before the lock is taken, so this refusal has nothing to undo.
  if (!settings.CanPaint()) return false;
  if (!FPaintingLock.Acquire()) return false;
  try {
    // Brushes come from files and recordings: the stroke only ever sees values it can handle.
    TPaintCorePaintSettings stroke = settings;
    std::vector<const char*> adjusted;
    // Works on the copy, so the caller's settings keep their values; the names of the changed
    // fields go into the warning.
    if (stroke.BrushSettings.Sanitize(&adjusted)) {
      QStringList names;
      for (const char* name : adjusted) names.push_back(QString::fromLatin1(name));
      TPaintCoreLog::Warning("Brush settings out of range were adjusted for this stroke: %s",
                     qPrintable(names.join(QStringLiteral(", "))));
    }
    FBrushType = FBrushOperators->GetType(stroke.BrushSettings.General_BrushType);
    FBrushMethod = FBrushOperators->GetMethod(stroke.BrushSettings.General_BrushMethod);
    // If either lookup fails both are cleared, so no half selection is left behind. The start is
    // refused without OnError, and the lock must be freed here since no stop will follow.
    if (FBrushType == nullptr || FBrushMethod == nullptr) {
      FBrushType = nullptr;
      FBrushMethod = nullptr;
      FPaintingLock.Release();
      return false;
    }
    // Set before BeginStroke, so that an exception from there makes the catch block run the full
    // FinishStroke.
    FIsPainting = true;
    FIsCancelled = false;
    BeginStroke(stroke, std::move(brushData), startPoint);
    return true;
  } catch (...) {
    DoError();
    // The caller sees the start fail and owes no stop: the stroke ends here.
    if (FIsPainting) FinishStroke(false);
    else {
      // The failure came before BeginStroke, so no module has been set up and only the selection
      // and the lock are undone.
      FBrushType = nullptr;
      FBrushMethod = nullptr;
      FPaintingLock.Release();
    }
    return false;
  }
}

// Prepares the stroke in stages: the paint data first, then the session and controllers that refer
// to it, then the kernels and modules. An exception at any stage leaves the clean-up to
// StartPainting.
void TPaintCore::BeginStroke(const TPaintCorePaintSettings& settings, std::shared_ptr<TPaintCoreBrushData> brushData,
                             const TPaintCorePaintInput& startPoint) {
  const TPaintCorePaintPoint point = TPaintCorePaintPoint::Create(startPoint);
  // Data handed in by the caller is used only when it fits these settings; null or unsuitable data
  // is built anew by the brush type.
  if (!brushData || !brushData->IsValid(settings)) brushData = FBrushType->BuildBrushData(settings, false);
  const TPaintCoreCategory category = settings.BrushSettings.General_BrushCategory;
  TPaintCoreQuality quality = FBrushType->Quality();
  TPaintCoreFeatures features = FBrushType->Features();
  // Read from the brush type's own features, before the method may replace the set. Without the
  // feature, the method is left out of the whole stroke: its start, its points and its stop.
  FWithMethod = features.Contains(TPaintCoreFeature::Method);
  if (FWithMethod) {
    features = FBrushMethod->GetFeatures(features, category);
    quality = FBrushMethod->GetQuality(quality, category);
  }
  FPaintData->Setup(settings, std::move(brushData), quality, features);
  FPaintSession.Setup(FBrushType, FBrushMethod, FPaintData.get());
  FExpression->Setup(*FPaintData);
  FBrushType->PaintStart(*FPaintData, startPoint);
  if (FWithMethod) FBrushMethod->PaintStart(*FPaintData);
  FMergeProcs.SetupStrokeAttributes(FPaintData->StrokeOpacity());
  const bool withAttribute = features.Contains(TPaintCoreFeature::StrokeAttribute);
  // The attribute in the settings counts only when the final features include it; otherwise the
  // kernels are chosen as for a stroke without one.
  FMergeProcs.Select(FPaintData->TransparencyLocked(),
                     withAttribute ? FPaintData->BrushSettings().Stroke_Attribute : TPaintCoreStrokeAttribute::None);
  FUndo->Setup(*FPaintData);
  FPaintData->PrepareLayer();
  FColors->Setup(FPaintSession, point);
  FImpasto->Setup(FPaintSession, point);
  FMirror->Setup(FPaintSession);
  FJitter->Setup(FPaintSession);
  FClone->Setup(FPaintSession, point);
  FRenderer->Setup(FPaintSession);
  FUndo->Add();
  // PaintStart ran before the modules were set up; PaintReady comes after, when the type and the
  // method can rely on them.
  FBrushType->PaintReady();
  if (FWithMethod) FBrushMethod->PaintReady();
  // A handler that throws here makes the start fail, and the stroke is then ended without
  // OnPaintingStopped.
  if (OnPaintingStarted) OnPaintingStarted(*this);
}

// Shared frame of both PaintTo forms: checks that the stroke is the caller's, ends it if it was
// cancelled, and otherwise runs the step.
template <class F>
bool TPaintCore::RunStroke(const TPaintCorePaintInput& stopPoint, F&& step) {
  if (!OwnsStroke()) return false;
  // A cancelled stroke is painted no further: this call ends it, and the result tells how the
  // clean-up went, not that the point was painted.
  if (FIsCancelled) return StopPainting(stopPoint);
  try {
    step();
    return true;
  } catch (...) {
    // What the stroke painted so far stays; the next call ends it with its undo entry. The
    // dabs still queued are painted first: the error's handlers may wait for a reader of the
    // pixels, which waits for them.
    FIsCancelled = true;
    // A failure while settling is dropped. Once the inner handler is left, the step's own
    // exception is current again, and that is the one DoError reports.
    try {
      FRenderer->Settle();
    } catch (...) {
    }
    DoError();
    return false;
  }
}

bool TPaintCore::PaintTo(const TPaintCorePaintInput& point) {
  // Capturing by reference is enough, since RunStroke runs the step before it returns.
  return RunStroke(point, [&] {
    FPaintData->UpdateForPainting();
    if (FWithMethod) FBrushMethod->PaintTo(point);
    FBrushType->PaintTo(point);
  });
}

bool TPaintCore::PaintTo(const TPaintCorePaintInput& startPoint, const TPaintCorePaintInput& stopPoint) {
  return RunStroke(stopPoint, [&] {
    FPaintData->UpdateForPainting();
    // The method gets only the end of the segment; its start goes to the brush type alone.
    if (FWithMethod) FBrushMethod->PaintTo(stopPoint);
    FBrushType->PaintTo(startPoint, stopPoint);
  });
}

// The stop point is not used, so no dab is added for it. False after the ownership check means
// that a clean-up action failed, yet the stroke is over all the same.
bool TPaintCore::StopPainting(const TPaintCorePaintInput&) {
  if (!OwnsStroke()) return false;
  return FinishStroke(true);
}

// Only raises a flag; the next PaintTo or StopPainting does the clean-up. The exchange lets just
// the first request for a stroke return true.
bool TPaintCore::CancelPainting() {
  if (!FIsPainting) return false;
  return !FIsCancelled.exchange(true);
}

// Each wrapped action catches its own exception, so one failure is reported and turns the result
// false while the remaining actions still run.
bool TPaintCore::FinishStroke(bool notify) {
  bool ok = true;
  const auto step = [&](const auto& action) {
    try {
      action();
    } catch (...) {
      DoError();
      ok = false;
    }
  };
  // The queued dabs are painted before anything of the stroke goes; an error of theirs is
  // reported here, and the undo entry holds what was painted.
  step([this] { FRenderer->Settle(); });
  // Raised before the type, the method and the paint data are cleared, so a handler still finds
  // the stroke in place with its queued dabs settled.
  if (notify && OnPaintingStopped) step([this] { OnPaintingStopped(*this); });
  if (FBrushType != nullptr) step([this] { FBrushType->PaintStop(); });
  if (FBrushMethod != nullptr && FWithMethod) step([this] { FBrushMethod->PaintStop(); });
  step([this] { FClone->Clear(); });
  step([this] { FImpasto->Clear(); });
  FRenderer->Finish();
  // Undo was set up with the paint data, so it commits before that is cleared, and after the
  // renderer has finished.
  step([this] { FUndo->Commit(); });
  FPaintSession.Clear();
  step([this] { FPaintData->Clear(); });
  FBrushType = nullptr;
  FBrushMethod = nullptr;
  FWithMethod = false;
  FIsCancelled = false;
  FIsPainting = false;
  // Freed last: a waiting thread may start its stroke at once and set these same fields, which the
  // resets above would otherwise wipe.
  FPaintingLock.Release();
  return ok;
}

// As a singleton, the engine shares one painting lock and one set of modules among the clients
// that resolve it.
void RegisterPaintCoreTypes() { TTypesRegistry::Add<TPaintCore, TPaintCore>().AsSingleton(); }
