/*
 * Chooses a stroke's paint procedure by brush category and supplies the mask checks and
 * paper-grain arithmetic the dab walks run on. PaintStart picks the procedures and PaintReady
 * finds the shared colours and merge kernels; both must have run before a dab is painted.
 * PaintFlat and PaintSoft then read the current colour and hand the dab to PaintCovering, whose
 * grainy categories call back into the grain functions for each covered pixel. Amounts are fixed
 * point with 0x8000 as one, so products of two fit 32 bits before the shift by 15.
 */
#include "paintcore/methods/Core.PaintCore.BrushMethod.Base.h"

#include "engine/base/ZTK.Rounding.h"
#include "paintcore/Core.PaintCore.BrushMethod.HardContrastTable.h"
#include "paintcore/Core.PaintCore.Errors.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.Registry.h"
#include "paintcore/Core.PaintCore.Undo.h"

#include <algorithm>

namespace PaintCoreDabWalk {

TPaintCoreBrushMaskValue MaskValueFor(TPaintCoreRendererContext& context) {
  TPaintCoreBrushMaskValue value = TPaintCoreBrushMaskValue::Create();
  const TPaintCoreBuffer& selection = context.Selection();
  value.Initialize(selection.Format() == TZTKColorFormat::Gray16 ? TZTKColorMode::RGB16 : TZTKColorMode::RGB8,
                   !selection.IsEmpty());
  return value;
}

// Must judge the selection as MaskValueFor does: the walks read selection rows with the pixel
// width chosen here.
TPaintCoreSelectionDepth SelectionDepthFor(TPaintCoreRendererContext& context) {
  const TPaintCoreBuffer& selection = context.Selection();
  if (selection.IsEmpty()) return TPaintCoreSelectionDepth::None;
  return selection.Format() == TZTKColorFormat::Gray16 ? TPaintCoreSelectionDepth::Bits16
                                                       : TPaintCoreSelectionDepth::Bits8;
}

void CheckMask(const TPaintCoreBuffer& mask, TPaintCoreRendererContext& context) {
  const TRect& b = context.Bounds();
  const TPoint o = context.Offset();
  // The walks read mask rows as uint16_t, hence the format test. The sums are 64-bit so that a
  // large offset cannot wrap and pass.
  if (mask.Format() != TZTKColorFormat::Gray16 || int64_t(o.X) + b.Width() > mask.Width() ||
      int64_t(o.Y) + b.Height() > mask.Height())
    throw EPaintCoreArgumentError(QStringLiteral("Dab mask does not fit the dab"));
}

void RaiseUnsupportedFormat(const char* family, TZTKColorFormat format) {
  throw ENotImplementedError(QStringLiteral("%1: %2").arg(QLatin1StringView(family)).arg(static_cast<int>(format)));
}

}  // namespace PaintCoreDabWalk

void TPaintCoreBrushMethodBase::PaintStart(TPaintCorePaintData& paintData) {
  TPaintCoreBrushMethod::PaintStart(paintData);
  FPaintProc = GetPaintProc(paintData.BrushSettings().General_BrushCategory);
  // Cleared first, so a category the method lacks, which paints as Soft, does not keep the
  // previous stroke's band procedure.
  FBandProc = nullptr;
  for (const TPaintCoreBrushCategory& c : FCategories)
    if (c.ID() == paintData.BrushSettings().General_BrushCategory) {
      FBandProc = c.PaintBand();
      break;
    }
}

void TPaintCoreBrushMethodBase::PaintReady() {
  TPaintCoreBrushMethod::PaintReady();
  FColors = FRegistry->Find<TPaintCoreColors>();
  FUndo = FRegistry->Find<TPaintCoreUndo>();
  FMergeProcs = FRegistry->Find<TPaintCoreMergeProcs>();
  // The paint procedures dereference both without a test, so a missing one has to stop the stroke
  // here.
  if (FColors == nullptr || FMergeProcs == nullptr)
    throw EPaintCoreArgumentError(QStringLiteral("Brush method without the engine's colours or merge kernels"));
}

TPaintCoreRendererPaintProc TPaintCoreBrushMethodBase::GetPaintProc(TPaintCoreCategory category) const {
  for (const TPaintCoreBrushCategory& c : FCategories)
    if (c.ID() == category) return c.Paint();
  // Bind is not const because the procedure it returns holds this; that procedure must not outlive
  // the method.
  auto* self = const_cast<TPaintCoreBrushMethodBase*>(this);
  return self->Bind<&TPaintCoreBrushMethodBase::PaintSoft>();
}

bool TPaintCoreBrushMethodBase::CategoryIn(TPaintCoreCategory category,
                                           std::initializer_list<TPaintCoreCategory> list) {
  return std::find(list.begin(), list.end(), category) != list.end();
}

uint8_t TPaintCoreBrushMethodBase::PaperByte(int32_t x, int32_t y) const {
  const TRect& location = FPaintData->LayerLocation();
  // Layer to document coordinates, added in 64 bits and clamped so that extreme positions do not
  // overflow.
  const auto dx = static_cast<int32_t>(std::clamp<int64_t>(int64_t(x) + location.Left, INT32_MIN, INT32_MAX));
  const auto dy = static_cast<int32_t>(std::clamp<int64_t>(int64_t(y) + location.Top, INT32_MIN, INT32_MAX));
  return *FPaintData->PaperData().GetValue(dx, dy);
}

void TPaintCoreBrushMethodBase::PaintFlat(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context) {
  const TColorRGB16 paint = FColors->Color();
  // Category 0 hardens the mask in place, so the caller's mask is changed afterwards.
  PaintCovering(mask, context, 0, "Unsupported MergeBlendEx", paint);
}

void TPaintCoreBrushMethodBase::PaintSoft(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context) {
  const TColorRGB16 paint = FColors->Color();
  PaintCovering(mask, context, 1, "Unsupported MergeBlendEx", paint);
}

uint32_t TPaintCoreBrushMethodBase::GrainFactor(uint32_t grain, uint32_t paper) {
  if (grain == 0) return 0x8000;
  if (grain == 0x8000) return paper;
  // Blends from no paper effect to the paper value: grain 0x4000 with paper 0x4000 gives 24576,
  // three quarters.
  return (grain * paper + (0x8000 - grain) * 0x8000) >> 15;
}

bool TPaintCoreBrushMethodBase::EdgePasses(uint32_t grain, uint32_t paper, uint32_t value) {
  // Grain weakens the edge, and full grain lets nothing pass. With grain 0x4000 and paper 0x8000
  // the edge is 16384, so values from 4886 up pass.
  const uint32_t edge = grain == 0x8000 ? 0 : grain == 0 ? paper : ((0x8000 - grain) * paper) >> 15;
  return ((edge * value) >> 15) > 2442;
}

uint32_t TPaintCoreBrushMethodBase::HardValue(uint32_t grain, uint8_t paperByte, uint32_t value) {
  // The factor is 200 / 32768: a runs from 200 at grain 0 down to 0 at full grain.
  const int32_t a = RoundToInt32((0x8000 - int32_t(grain)) * 0.006103515625);
  // At grain 0x4000 a is 100, so paper byte 100 gives 120; at full grain bytes up to 80 give 0.
  // The clamp keeps the table index within a byte.
  const int32_t e = std::clamp(int32_t(paperByte) + a - 80, 0, 255);
  const uint32_t t = Channel8To16[std::size_t(e)];
  const uint32_t g = value == 0 ? 0 : value == 0x8000 ? t : (value * t) >> 15;
  return HardContrastTable[g];
}
