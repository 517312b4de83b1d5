/*
 * Turns each dab's coverage mask into a height field and blends the normals of that field into the
 * impasto pixels under the dab. Setup has to run first in a stroke, since it chooses the procedure
 * that fills the field; for each dab Paint then sizes the field, runs that procedure and passes
 * the result to PaintPixels. Two of the built-in procedures also rewrite the depth M in the plane,
 * so the plane may already have changed when the normals are blended. Coverage, opacity and depth
 * are multiplied as fixed point with 32768 as one, hence the shifts by 15.
 */
#include "paintcore/renderer/Core.PaintCore.Impasto.h"

#include "document/Core.DocumentData.h"
#include "document/Core.DocumentData.SelectionAccess.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "paintcore/Core.PaintCore.BrushMethod.h"
#include "paintcore/Core.PaintCore.BrushMethod.Helper.h"
#include "paintcore/Core.PaintCore.BrushType.h"
#include "paintcore/Core.PaintCore.Errors.h"
#include "paintcore/Core.PaintCore.Impasto.Helper.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/renderer/Core.PaintCore.Renderer.Context.h"

#include <cstring>

namespace {

uint16_t* Heights(TPaintCoreBuffer& buffer) { return reinterpret_cast<uint16_t*>(buffer.Data()); }

// Visits the covered pixels of the dab's bounds with the depth M of each on the 16-bit scale
// and the height slot under it; change returns the new M, which is stored back.
template <class F>
void ChangeDepth(TPaintCoreBuffer& mask, TPaintCoreBuffer& normalMap, TPaintCoreRendererContext& context, F change) {
  TPaintCoreBuffer& impasto = context.Impasto();
  if (impasto.IsEmpty()) return;
  const bool wide = impasto.Format() == TZTKColorFormat::Impasto16;
  const TRect& b = context.Bounds();
  const TPoint offset = context.Offset();
  // The plane is walked as packed pixels, one for each position in the bounds and with no row
  // stride, while the mask and the height field are addressed through the offset. The step sits in
  // the loop header so that pixels skipped for zero coverage still advance it.
  uint8_t* pixel = impasto.Data();
  for (int32_t y = 0; y < b.Height(); ++y) {
    for (int32_t x = 0; x < b.Width(); ++x, pixel += impasto.Bpp()) {
      uint16_t l;
      std::memcpy(&l, mask.Pixel(offset.X + x, offset.Y + y), sizeof(l));
      if (l == 0) continue;
      uint16_t* height = reinterpret_cast<uint16_t*>(normalMap.Pixel(offset.X + x, offset.Y + y));
      if (wide) {
        TColorImp16 p;
        std::memcpy(&p, pixel, sizeof(p));
        p.M = change(p.M, l, *height);
        std::memcpy(pixel, &p, sizeof(p));
      } else {
        TColorImp8 p;
        std::memcpy(&p, pixel, sizeof(p));
        // An 8-bit plane is widened for the change and narrowed afterwards, so one formula serves
        // both layouts.
        p.M = Channel16To8[change(Channel8To16[p.M], l, *height)];
        std::memcpy(pixel, &p, sizeof(p));
      }
    }
  }
}

}  // namespace

bool TPaintCoreImpasto::CopySetup(TPaintCoreBuffer& mask, TPaintCoreBuffer& normalMap, TPaintCoreRendererContext&) {
  // The smaller of the two sizes bounds the copy. The plane's depth stays as it is.
  std::memcpy(normalMap.Data(), mask.Data(), std::min(mask.Size(), normalMap.Size()));
  return true;
}

// Pulls M toward the coverage l, weighted by l itself: m 8192 under l 16384 becomes 12288. A plane
// deeper than the mask is lowered, so m 32768 under the same l becomes 24576. The height stored is
// the coverage, not the new depth.
bool TPaintCoreImpasto::UniformSetup(TPaintCoreBuffer& mask, TPaintCoreBuffer& normalMap,
                                     TPaintCoreRendererContext& context) {
  ChangeDepth(mask, normalMap, context, [](uint16_t m, uint16_t l, uint16_t& height) {
    height = l;
    if (l == 0x8000) return l;
    // Signed arithmetic is needed because l - m is negative where the plane is deeper than the
    // mask.
    return static_cast<uint16_t>((int64_t(m) * 32768 + (int64_t(l) - m) * l) >> 15);
  });
  return true;
}

bool TPaintCoreImpasto::DeleteSetup(TPaintCoreBuffer& mask, TPaintCoreBuffer& normalMap,
                                    TPaintCoreRendererContext& context) {
  ChangeDepth(mask, normalMap, context, [](uint16_t m, uint16_t l, uint16_t& height) {
    // Keeps the uncovered share of M: m 16384 under l 8192 leaves 12288, and full coverage leaves
    // 0. The rest is also the height, so the slope follows the relief that remains.
    const uint16_t rest = l == 0x8000 ? 0 : static_cast<uint16_t>((int64_t(m) * 32768 - int64_t(m) * l) >> 15);
    height = rest;
    return rest;
  });
  return true;
}

// Keeps the session's paint data by plain pointer; Paint reads settings and opacity through it, so
// the data must outlive the stroke's dabs.
void TPaintCoreImpasto::Setup(const TPaintCorePaintSession& session, const TPaintCorePaintPoint&) {
  FPaintData = session.PaintData;
  FNormalMapSource.Release();
  FSetupBrushMask = nullptr;
  const TPaintCoreFeatures features = FPaintData != nullptr ? FPaintData->Features() : TPaintCoreFeatures();
  FEnabled = FPaintData != nullptr && features.Contains(TPaintCoreFeature::Impasto) &&
             FPaintData->BrushSettings().Impasto_DrawTo != TPaintCoreImpastoDrawTo::Color;
  if (!FEnabled) return;
  TPaintcoreImpastoMaskSetup own;
  // With the Method feature set, only the brush method is asked: if it is null, the brush type is
  // no fallback and a built-in procedure is chosen below.
  if (features.Contains(TPaintCoreFeature::Method)) {
    if (session.BrushMethod != nullptr) own = session.BrushMethod->ImpastoMaskSetup();
  } else if (session.BrushType != nullptr) {
    own = session.BrushType->ImpastoMaskSetup();
  }
  if (!own.IsEmpty()) FSetupBrushMask = own.Proc;
  else if (!features.Contains(TPaintCoreFeature::ImpastoMethod)) FSetupBrushMask = &CopySetup;
  else if (FPaintData->BrushSettings().Impasto_Method == TPaintCoreImpastoMethod::Delete) FSetupBrushMask = &DeleteSetup;
  else FSetupBrushMask = &UniformSetup;
  TDocumentData* document = FPaintData->Document();
  FBrushMaskValue.Initialize(document != nullptr ? document->Mode() : TZTKColorMode::None,
                             document != nullptr && document->Selection().IsPresent());
  FInvertValue = FPaintData->BrushSettings().Impasto_Invert != 0 ? -1 : 1;
  FLayerOffset = {FPaintData->LayerLocation().Left, FPaintData->LayerLocation().Top};
}

void TPaintCoreImpasto::Paint(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context) {
  if (!FEnabled || context.Bounds().IsEmpty() || context.Impasto().IsEmpty()) return;
  // The mask is read as 16-bit coverage: any other layout would be read past its end.
  if (mask.Format() != TZTKColorFormat::Gray16)
    throw EPaintCoreArgumentError(
        QStringLiteral("Unsupported impasto mask format (%1)").arg(static_cast<int>(mask.Format())));
  const TPaintCoreBrushSettings& settings = FPaintData->BrushSettings();
  FSmoothValue = PercentTo16(settings.Impasto_Smooth);
  const uint32_t depth = PercentTo16(settings.Impasto_Depth);
  if (FNormalMapSource.Width() != mask.Width() || FNormalMapSource.Height() != mask.Height()) {
    FNormalMapSource.Release();
    FNormalMapSource = TPaintCoreBuffer::Create(mask.Width(), mask.Height(), mask.Format());
    // UniformSetup and DeleteSetup write only the slots under covered pixels, so a new field needs
    // defined heights everywhere else.
    FNormalMapSource.Fill(0);
  }
  // The field must be filled before PaintPixels derives normals from it. A procedure that returns
  // false ends the dab here.
  if (!FSetupBrushMask(mask, FNormalMapSource, context)) return;
  if (context.Impasto().Format() == TZTKColorFormat::Impasto16) PaintPixels<TColorImp16>(mask, context, depth);
  else PaintPixels<TColorImp8>(mask, context, depth);
}

template <class TImp>
void TPaintCoreImpasto::PaintPixels(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context, uint32_t depth) {
  const TRect& b = context.Bounds();
  const TPoint offset = context.Offset();
  const uint32_t opacity = FPaintData->Opacity();
  const uint8_t* selection = context.Selection().Data();
  uint8_t* pixel = context.Impasto().Data();
  const uint16_t* heights = Heights(FNormalMapSource);
  for (int32_t y = 0; y < b.Height(); ++y) {
    for (int32_t x = 0; x < b.Width(); ++x, pixel += sizeof(TImp)) {
      const int32_t mx = offset.X + x, my = offset.Y + y;
      TColorGray16 v;
      if (!FBrushMaskValue.Get(selection, reinterpret_cast<TColorGray16*>(mask.Pixel(mx, my)), v)) continue;
      // Coverage 16384 at opacity 16384 gives v 8192; a depth of 16384 then makes the blend weight
      // w 4096.
      v = static_cast<TColorGray16>((uint32_t(v) * opacity) >> 15);
      if (v == 0) continue;
      const TPaintCoreFloatPoint normal =
          PaintCoreImpastoNormal(heights, FNormalMapSource.Width(), FNormalMapSource.Height(), mx, my, FInvertValue);
      const auto w = static_cast<uint16_t>((uint32_t(v) * depth) >> 15);
      TImp p;
      std::memcpy(&p, pixel, sizeof(p));
      if constexpr (std::is_same_v<TImp, TColorImp16>) BlendImpasto16(PaintCoreImpastoValue16(normal), p, w);
      else BlendImpasto8(PaintCoreImpastoValue8(normal), p, Channel16To8[w]);
      std::memcpy(pixel, &p, sizeof(p));
    }
  }
}

// Frees only the height field: Enabled keeps its answer until the next Setup.
void TPaintCoreImpasto::Clear() { FNormalMapSource.Release(); }
