/*
 * Holds the steps that brush types share around a dab. PaintReady looks up the helpers in the
 * registry, PrepareDab lets the expression, jitter and colours act on the current point and
 * decides whether to paint, and RenderWith passes the finished mask to the renderer. Most helpers
 * may be absent and are then skipped, but RenderWith needs a renderer, so PaintReady has to come
 * first.
 */
#include "paintcore/types/Core.PaintCore.BrushType.Base.h"

#include "paintcore/Core.PaintCore.BufferSubsample.h"
#include "paintcore/Core.PaintCore.BufferTransformation.h"
#include "paintcore/Core.PaintCore.Colors.h"
#include "paintcore/expressions/Core.PaintCore.Expression.h"
#include "paintcore/renderer/Core.PaintCore.Impasto.h"
#include "paintcore/Core.PaintCore.Jitter.h"
#include "paintcore/Core.PaintCore.Mirror.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.Registry.h"
#include "paintcore/renderer/Core.PaintCore.Renderer.h"

bool TPaintCoreBrushTypeBase::PrepareDab() {
  // Kept rather than returned at once, so that a refusal still lets the sources below advance.
  const bool inherited = TPaintCoreBrushType::PrepareDab();
  // The driven values are computed also for a dab that is not painted, so the random and
  // sequential sources advance the same way whatever the dab's size.
  if (FExpression != nullptr) FExpression->Apply(FCurrentPaintPoint);
  if (FJitter != nullptr) FJitter->Apply(FCurrentPaintPoint);
  if (FColors != nullptr) FColors->Update(FCurrentPaintPoint);
  // Tested last, so a size or opacity driven to 0 for this dab skips it.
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

TPaintCoreBrushTypeBase::TMirrorCopy::TMirrorCopy(TPaintCoreBrushTypeBase& type, TPaintCorePaintSettingsRepaintAxis axis)
    : FType(type) {
  // The object's lifetime brackets one mirror copy: the point is mirrored here and put back by the
  // destructor, even when painting throws.
  if (FType.FMirror != nullptr) FType.FMirror->Apply(axis, FType.FCurrentPaintPoint);
}

TPaintCoreBrushTypeBase::TMirrorCopy::~TMirrorCopy() {
  if (FType.FMirror != nullptr) FType.FMirror->Restore(FType.FCurrentPaintPoint);
}

void TPaintCoreBrushTypeBase::PaintImpasto(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context) {
  if (FImpasto != nullptr) FImpasto->Paint(mask, context);
}

void TPaintCoreBrushTypeBase::RenderWith(TPaintCorePaintSettingsRepaintAxis axis, TPaintCoreBuffer& mask,
                                         const TPaintCoreRendererPaintProc& pixel) {
  FRenderer->RenderMask(axis, mask, FCurrentPaintPoint, pixel, FImpastoPaint);
}
