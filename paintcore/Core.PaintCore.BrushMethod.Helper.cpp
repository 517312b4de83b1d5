/*
 * Fills a stroke's merge slots from the transparency lock and the stroke attribute, and rejects
 * layer formats without a MergeBlendEx slot.
 */
#include "paintcore/Core.PaintCore.BrushMethod.Helper.h"

#include "core/base/Core.Exception.h"
#include "paintcore/Core.PaintCore.StrokeAttributes.h"

// Gives the constant an address, so that StrokeOpacity can point at full opacity until
// SetupStrokeAttributes replaces it.
const uint16_t TPaintCoreMergeContext::FullOpacityValue = TPaintCoreMergeContext::FullOpacity;

void TPaintCoreMergeProcs::Select(bool lockTransparency, TPaintCoreStrokeAttribute attribute) {
  using namespace PaintCoreMerge;
  const bool keep = lockTransparency;
  // RGB pixels have no alpha to keep, so their slots take the plain kernels even on a locked
  // layer.
  MergeBlendRGB16OnRGB16 = Slot<&BlendRGB16OnRGB16>(false);
  MergeBlendRGB16OnRGB8 = Slot<&BlendRGB16OnRGB8>(false);
  MergeBlendRGB16OnRGBA16 = Slot<&BlendRGB16OnRGBA16>(keep);
  MergeBlendRGBA16OnRGBA16 = Slot<&BlendRGBA16OnRGBA16>(keep);
  MergeBlendRGBA16OnRGBA8 = Slot<&BlendRGBA16OnRGBA8>(keep);
  MergeBlendRGBA8OnRGBA8 = Slot<&BlendRGBA8OnRGBA8>(keep);
  MergeMixRGBA16OnRGBA16 = Slot<&MixRGBA16OnRGBA16>(keep);
  MergeMixRGBA16OnRGBA8 = Slot<&MixRGBA16OnRGBA8>(keep);
  // Only these four slots depend on the attribute, so a changed attribute needs another Select.
  MergeBlendExRGB16 = StrokeAttributeProcRGB16(attribute, false);
  MergeBlendExRGB8 = StrokeAttributeProcRGB8(attribute, false);
  MergeBlendExRGBA16 = StrokeAttributeProcRGBA16(attribute, keep);
  MergeBlendExRGBA8 = StrokeAttributeProcRGBA8(attribute, keep);
}

void CheckMergeBlendExFormat(TZTKColorFormat format) {
  switch (format) {
    case TZTKColorFormat::RGB8:
    case TZTKColorFormat::RGBA8:
    case TZTKColorFormat::RGB16:
    case TZTKColorFormat::RGBA16:
      return;
    default:
      throw ENotImplementedError(QStringLiteral("Unsupported MergeBlendEx: %1").arg(static_cast<int>(format)));
  }
}
