/*
 * Derives the fixed-point constants that turn a destination pixel and its vector into a source
 * position. PrepareTransform computes them from the field's size, both rectangles and the vector
 * scaling, so these must be set before it runs. Transform256 then only looks up a vector and hands
 * it to FMapping. The offset is not part of the constants; it shifts the lookup alone.
 */
#include "paintcore/methods/Core.PaintCore.BrushMethod.Warp.Transformation.h"

#include "engine/base/ZTK.Rounding.h"

namespace {

// span / size as the field's scale; a field or rectangle without extent (a layer one pixel
// wide) maps one to one instead of dividing zero by zero.
float ScaleOf(int32_t size, float span) {
  // Steps between pixels, not pixels: a field 101 wide over a span of 100 gives 100 / 100 = 1.
  const float steps = float(size - 1);
  return steps == 0 || span == 0 ? 1.0f : steps / span;
}

int32_t FixedOf(float value) { return RoundToInt32(double(value) * 65536.0); }

}  // namespace

TPaintCoreWarpTransformation::TPaintCoreWarpTransformation() = default;

void TPaintCoreWarpTransformation::Transform(int32_t dstX, int32_t dstY, int32_t& srcX, int32_t& srcY) const {
  srcX = dstX;
  srcY = dstY;
}

void TPaintCoreWarpTransformation::Transform256(int32_t dstX, int32_t dstY, int32_t& srcX256,
                                                int32_t& srcY256) const {
  FMapping.Map(dstX, dstY, FVectorMap.GetFixedVector(dstX - FOffsetInt.X, dstY - FOffsetInt.Y), srcX256, srcY256);
}

void TPaintCoreWarpTransformation::PrepareTransform() {
  const int32_t w = FVectorMap.Width(), h = FVectorMap.Height();
  const TFloatRect& s = FSrcRect;
  const TFloatRect& m = FMappingRect;
  FSrcTranslationFloat = {s.Left, s.Top};
  // With a field 51 wide, both spans 100 and a vector scaling of 1, DstScale is 0.5 and SrcScale
  // 2: pixel 40 with the vector 3 gives (20 + 1.5) * 2 = 43.
  FSrcScaleFloat = {1.0f / ScaleOf(w, s.Right - s.Left), 1.0f / ScaleOf(h, s.Bottom - s.Top)};
  FMapping.SrcTranslation = {FixedOf(FSrcTranslationFloat.X), FixedOf(FSrcTranslationFloat.Y)};
  FMapping.SrcScale = {FixedOf(FSrcScaleFloat.X), FixedOf(FSrcScaleFloat.Y)};
  FDstTranslationFloat = {m.Left, m.Top};
  FDstScaleFloat = {ScaleOf(w, m.Right - m.Left), ScaleOf(h, m.Bottom - m.Top)};
  FCombinedScalingFloat = {FDstScaleFloat.X * FScalingFloat.X, FDstScaleFloat.Y * FScalingFloat.Y};
  FMapping.Combined = {FixedOf(FCombinedScalingFloat.X), FixedOf(FCombinedScalingFloat.Y)};
  FMapping.DstTranslation = {FixedOf(FDstTranslationFloat.X), FixedOf(FDstTranslationFloat.Y)};
  FMapping.DstScale = {FixedOf(FDstScaleFloat.X), FixedOf(FDstScaleFloat.Y)};
  TransformValid = true;
}

TRect TPaintCoreWarpTransformation::GetTransformedBounds() {
  constexpr int32_t m = 2147483647;
  return {-m, -m, m, m};
}

// Takes effect with the next PrepareTransform, which multiplies it into Combined.
void TPaintCoreWarpTransformation::Scale(float sx, float sy) {
  FScalingFixed = {FixedOf(sx), FixedOf(sy)};
  FScalingFloat = {sx, sy};
}

void TPaintCoreWarpTransformation::SetOffset(const TPaintCoreFloatPoint& offset) {
  FOffset = offset;
  // Lookups use this whole-pixel offset directly, so a change needs no PrepareTransform.
  FOffsetInt = {RoundToInt32(offset.X), RoundToInt32(offset.Y)};
  FOffsetFixed = {FixedOf(offset.X), FixedOf(offset.Y)};
}
