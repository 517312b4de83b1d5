#include "paintcore/types/Core.PaintCore.BrushType.Base.h"

#include "paintcore/Core.PaintCore.BufferSubsample.h"
#include "paintcore/Core.PaintCore.BufferTransformation.h"
#include "paintcore/Core.PaintCore.Colors.h"
#include "paintcore/Core.PaintCore.Expression.h"
#include "paintcore/Core.PaintCore.Impasto.h"
#include "paintcore/Core.PaintCore.Jitter.h"
#include "paintcore/Core.PaintCore.Mirror.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.Registry.h"
#include "paintcore/Core.PaintCore.Renderer.h"

bool TPaintCoreBrushTypeBase::PrepareDab() {
  const bool inherited = TPaintCoreBrushType::PrepareDab();
  // The driven values are computed also for a dab that is not painted, so the random and
  // sequential sources advance the same way whatever the dab's size.
  if (FExpression != nullptr) FExpression->Apply(FCurrentPaintPoint);
  if (FJitter != nullptr) FJitter->Apply(FCurrentPaintPoint);
  if (FColors != nullptr) FColors->Update(FCurrentPaintPoint);
  return inherited && FPaintData->BrushSettings().Size_Size != 0 && FPaintData->Opacity() != 0;
}

void TPaintCoreBrushTypeBase::PaintReady() {
  TPaintCoreBrushType::PaintReady();
  FRenderer = FRegistry->Find<TPaintCoreRenderer>();
  FBufferTransformation = FRegistry->Find<TPaintCoreBufferTransformation>();
  FBufferSubsample = FRegistry->Find<TPaintCoreBufferSubsample>();
  FMirror = FRegistry->Find<TPaintCoreMirror>();
  FExpression = FRegistry->Find<TPaintCoreExpression>();
  FJitter = FRegistry->Find<TPaintCoreJitter>();
  FColors = FRegistry->Find<TPaintCoreColors>();
  FImpasto = FRegistry->Find<TPaintCoreImpasto>();
}

void TPaintCoreBrushTypeBase::ForEachMirrorCopy(
    const std::function<void(TPaintCorePaintSettingsRepaintAxis axis)>& copy) {
  const uint8_t axes = FMirror != nullptr ? FMirror->Axes() : 1;
  for (TPaintCorePaintSettingsRepaintAxis axis = 1; axis <= axes; ++axis) {
    struct TRestore {
      TPaintCoreMirror* Mirror;
      TPaintCorePaintPoint& Point;
      ~TRestore() {
        if (Mirror != nullptr) Mirror->Restore(Point);
      }
    } restore{FMirror, FCurrentPaintPoint};
    if (FMirror != nullptr) FMirror->Apply(axis, FCurrentPaintPoint);
    copy(axis);
  }
}

void TPaintCoreBrushTypeBase::RenderWith(TPaintCorePaintSettingsRepaintAxis axis, TPaintCoreBuffer& mask,
                                         const TPaintCoreRendererPaintProc& pixel) {
  TPaintCoreImpasto* impasto = FImpasto;
  FRenderer->RenderMask(axis, mask, FCurrentPaintPoint, pixel,
                        [impasto](TPaintCoreBuffer& m, TPaintCoreRendererContext& c) {
                          if (impasto != nullptr) impasto->Paint(m, c);
                        });
}
