#include "paintcore/facade/Core.PaintCore.h"

#include "core/Core.InvalidOperation.h"
#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.BuildUp.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Cover.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Eraser.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.MildCover.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Smear.h"
#include "paintcore/types/Core.PaintCore.BrushType.Captured.h"
#include "paintcore/types/Core.PaintCore.BrushType.Circular.h"
#include "paintcore/types/Core.PaintCore.BrushType.Imagestamp.h"
#include "paintcore/Core.PaintCore.Expression.Angle.h"
#include "paintcore/Core.PaintCore.Expression.Imagestamp.h"
#include "paintcore/Core.PaintCore.Expression.Opacity.h"
#include "paintcore/Core.PaintCore.Expression.Size.h"
#include "paintcore/Core.PaintCore.Expression.StandIn.h"
#include "paintcore/Core.PaintCore.Expression.StrokeOpacity.h"

namespace {

template <class T, class... Args>
std::unique_ptr<T> CreateModule(TPaintCoreRegistry& registry, Args&... args) {
  auto module = std::make_unique<T>(args...);
  registry.Register<T>(module.get());
  return module;
}

template <class T>
TPaintCoreExpressionControllerClass ControllerClass() {
  return [] { return std::make_unique<T>(); };
}

template <class T, class TClass>
TClass OperatorClass() {
  return [](TPaintCoreRegistry& registry) { return std::make_unique<T>(registry); };
}

using TLog_ = TLog<TPaintCore>;

}  // namespace

TPaintCore::TPaintCore(uint32_t seed) {
  FRandom.SetSeed(seed);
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

TPaintCore::~TPaintCore() {
  // A stroke still running is committed, so its pixels keep their undo entry.
  if (FPainting) FinishStroke(false);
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

void TPaintCore::Initialize() { Initialize(BrushTypeClasses(), BrushMethodClasses()); }

std::vector<TPaintCoreBrushTypeClass> TPaintCore::BrushTypeClasses() {
  return {OperatorClass<TPaintCoreBrushTypeCircular, TPaintCoreBrushTypeClass>(),
          OperatorClass<TPaintCoreBrushTypeImagestamp, TPaintCoreBrushTypeClass>(),
          OperatorClass<TPaintCoreBrushTypeCaptured, TPaintCoreBrushTypeClass>()};
}

std::vector<TPaintCoreBrushMethodClass> TPaintCore::BrushMethodClasses() {
  return {OperatorClass<TPaintCoreBrushMethodCover, TPaintCoreBrushMethodClass>(),
          OperatorClass<TPaintCoreBrushMethodMildCover, TPaintCoreBrushMethodClass>(),
          OperatorClass<TPaintCoreBrushMethodBuildUp, TPaintCoreBrushMethodClass>(),
          OperatorClass<TPaintCoreBrushMethodEraser, TPaintCoreBrushMethodClass>(),
          OperatorClass<TPaintCoreBrushMethodSmear, TPaintCoreBrushMethodClass>()};
}

void TPaintCore::ReportError(std::exception_ptr error) {
  QString message;
  try {
    std::rethrow_exception(error);
  } catch (const EVelmiraError& e) {
    message = e.Message();
  } catch (const std::exception& e) {
    message = QString::fromLocal8Bit(e.what());
  } catch (...) {
    message = QStringLiteral("Unknown error while painting");
  }
  TLog_::Error("%s", qPrintable(message));
  if (!OnError) return;
  // The handler's own failure must not escape the engine's cleanup.
  try {
    OnError(message);
  } catch (...) {
    TLog_::Error("The painting error handler failed");
  }
}

bool TPaintCore::Guarded(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (...) {
    ReportError(std::current_exception());
    return false;
  }
}

bool TPaintCore::StartPainting(const TPaintCorePaintSettings& settings, const TPaintCorePaintInput& startPoint) {
  return StartPainting(settings, nullptr, startPoint);
}

bool TPaintCore::StartPainting(const TPaintCorePaintSettings& settings, std::shared_ptr<TPaintCoreBrushData> brushData,
                               const TPaintCorePaintInput& startPoint) {
  if (!settings.CanPaint()) return false;
  bool unlocked = false;
  // A second stroke while one runs is declined, whichever thread asks.
  if (!FLocked.compare_exchange_strong(unlocked, true)) return false;
  const TPaintCoreType typeID = settings.BrushSettings.General_BrushType;
  const TPaintCoreMethod methodID = settings.BrushSettings.General_BrushMethod;
  const bool found = Guarded([&] {
    if (!FBrushOperators->HasType(typeID))
      throw EVelmiraError(QStringLiteral("Brush type %1 is not available").arg(typeID));
    if (!FBrushOperators->HasMethod(methodID))
      throw EVelmiraError(QStringLiteral("Brush method %1 is not available").arg(methodID));
  });
  if (!found) {
    FLocked = false;
    return false;
  }
  FBrushType = FBrushOperators->GetType(typeID);
  FBrushMethod = FBrushOperators->GetMethod(methodID);
  FCancelled = false;
  FPainting = true;
  const bool started = Guarded([&] {
    const TPaintCorePaintPoint point = TPaintCorePaintPoint::Create(startPoint);
    if (!brushData || !brushData->IsValid(settings)) brushData = FBrushType->BuildBrushData(settings, false);
    const TPaintCoreCategory category = settings.BrushSettings.General_BrushCategory;
    TPaintCoreQuality quality = FBrushType->Quality();
    TPaintCoreFeatures features = FBrushType->Features();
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
    FBrushType->PaintReady();
    if (FWithMethod) FBrushMethod->PaintReady();
    if (OnPaintStart) OnPaintStart();
  });
  if (!started) FinishStroke(false);
  return started;
}

bool TPaintCore::RunStroke(const std::function<void()>& step) {
  if (!FPainting) return false;
  if (FCancelled) return StopPainting();
  if (Guarded(step)) return true;
  // What the stroke painted so far stays, with its undo entry.
  FinishStroke(true);
  return false;
}

bool TPaintCore::PaintTo(const TPaintCorePaintInput& point) {
  return RunStroke([&] {
    FPaintData->UpdateForPainting();
    if (FWithMethod) FBrushMethod->PaintTo(point);
    FBrushType->PaintTo(point);
  });
}

bool TPaintCore::PaintTo(const TPaintCorePaintInput& startPoint, const TPaintCorePaintInput& stopPoint) {
  return RunStroke([&] {
    FPaintData->UpdateForPainting();
    if (FWithMethod) FBrushMethod->PaintTo(stopPoint);
    FBrushType->PaintTo(startPoint, stopPoint);
  });
}

bool TPaintCore::StopPainting() {
  if (!FPainting) return false;
  return FinishStroke(true);
}

bool TPaintCore::CancelPainting() {
  if (!FPainting) return false;
  return !FCancelled.exchange(true);
}

bool TPaintCore::FinishStroke(bool notify) {
  bool ok = true;
  if (notify && OnPaintStop) ok = Guarded(OnPaintStop) && ok;
  if (FBrushType != nullptr) ok = Guarded([this] { FBrushType->PaintStop(); }) && ok;
  if (FBrushMethod != nullptr && FWithMethod) ok = Guarded([this] { FBrushMethod->PaintStop(); }) && ok;
  ok = Guarded([this] { FClone->Clear(); }) && ok;
  ok = Guarded([this] { FImpasto->Clear(); }) && ok;
  ok = Guarded([this] { FUndo->Commit(); }) && ok;
  FPaintSession.Clear();
  ok = Guarded([this] { FPaintData->Clear(); }) && ok;
  FBrushType = nullptr;
  FBrushMethod = nullptr;
  FWithMethod = false;
  FCancelled = false;
  FPainting = false;
  FLocked = false;
  return ok;
}

void RegisterPaintCoreTypes() { TTypesRegistry::Add<TPaintCore, TPaintCore>().AsSingleton(); }
