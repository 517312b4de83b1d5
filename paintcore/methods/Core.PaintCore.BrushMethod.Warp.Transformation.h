#pragma once
// A displacement field as a plane transformation: a destination pixel is fetched from its
// own position plus its vector, in 1/256 pixel. In general the field covers MappingRect of
// the destination and maps onto SrcRect with a scaling of the vectors; the warp brush sets
// both rectangles to the layer, so that every scale is 1 and every translation 0.

#include "engine/ZTK.Transformation.h"
#include "paintcore/Core.PaintCore.Types.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Warp.VectorMap.h"

#include <cstdint>
#include <emmintrin.h>

class TPaintCoreWarpTransformation : public TZTKTransformation {
public:
  // The fixed-point constants of the mapping (16.16), a small value that a caller keeps at
  // hand over a run of pixels.
  struct TMapping {
    TPaintCoreFixedPoint DstTranslation, DstScale, Combined, SrcScale, SrcTranslation;

    // Where a pixel with the vector v is fetched from, in 1/256 pixel: the destination and
    // the vector scaled into the field, back into the source. Every product is a 16.16
    // multiplication kept to 32 bits; the position lies within +-2^16 pixels, so its
    // rounding needs no range checks.
    void Map(int32_t dstX, int32_t dstY, const TPaintCoreFixedPoint& v, int32_t& srcX256, int32_t& srcY256) const {
      const auto mul = [](int32_t a, int32_t b) { return static_cast<int32_t>((int64_t(a) * b) >> 16); };
      const auto field = [&mul](int32_t dst, int32_t vector, int32_t dstTranslation, int32_t dstScale,
                                int32_t combined, int32_t srcScale) {
        const int32_t u = mul(static_cast<int32_t>(int64_t(dst) * 65536 - dstTranslation), dstScale);
        return mul(static_cast<int32_t>(int64_t(u) + mul(vector, combined)), srcScale);
      };
      const int32_t gx = field(dstX, v.X, DstTranslation.X, DstScale.X, Combined.X, SrcScale.X);
      const int32_t gy = field(dstY, v.Y, DstTranslation.Y, DstScale.Y, Combined.Y, SrcScale.Y);
      // Both axes in double lanes, each through the steps of one: the sum of two 32-bit
      // values (exact), the position in single precision, then 1/256 pixel to the nearest,
      // halves to even.
      const __m128d g = _mm_add_pd(_mm_cvtepi32_pd(_mm_setr_epi32(gx, gy, 0, 0)),
                                   _mm_cvtepi32_pd(_mm_setr_epi32(SrcTranslation.X, SrcTranslation.Y, 0, 0)));
      const __m128 position = _mm_cvtpd_ps(_mm_mul_pd(g, _mm_set1_pd(1.0 / 65536.0)));
      const __m128d shift = _mm_set1_pd(6755399441055744.0);
      const __m128d scaled = _mm_mul_pd(_mm_cvtps_pd(position), _mm_set1_pd(256.0));
      const __m128i nearest = _mm_cvttpd_epi32(_mm_sub_pd(_mm_add_pd(scaled, shift), shift));
      srcX256 = _mm_cvtsi128_si32(nearest);
      srcY256 = _mm_cvtsi128_si32(_mm_shuffle_epi32(nearest, 1));
    }
  };

  TPaintCoreWarpTransformation();

  // The identity: the field takes no part.
  void Transform(int32_t dstX, int32_t dstY, int32_t& srcX, int32_t& srcY) const override;
  // The mapping with the vector read unchecked from the loaded window.
  void Transform256(int32_t dstX, int32_t dstY, int32_t& srcX256, int32_t& srcY256) const override;
  void PrepareTransform() override;
  // Unbounded.
  TRect GetTransformedBounds() override;
  bool HasTransformedBounds() const { return false; }

  // False, with the pixel's own position, where the vector is (0, 0) or lies outside the
  // loaded window; else the mapping. Inline: the warp asks it for every pixel of a dab.
  bool TransformEx256(int32_t dstX, int32_t dstY, int32_t& srcX256, int32_t& srcY256) const {
    const TPaintCoreFixedPoint v = FVectorMap.GetFixedVectorS(dstX - FOffsetInt.X, dstY - FOffsetInt.Y);
    if (v.X == 0 && v.Y == 0) {
      srcX256 = dstX * 256;
      srcY256 = dstY * 256;
      return false;
    }
    FMapping.Map(dstX, dstY, v, srcX256, srcY256);
    return true;
  }

  // The mapping's constants, valid after PrepareTransform: TMapping::Map of a vector other
  // than (0, 0) is what TransformEx256 gives for it.
  const TMapping& Mapping() const { return FMapping; }

  void Scale(float sx, float sy);
  const TFloatRect& MappingRect() const { return FMappingRect; }
  void SetMappingRect(const TFloatRect& rect) { FMappingRect = rect; }
  const TPaintCoreFloatPoint& Offset() const { return FOffset; }
  void SetOffset(const TPaintCoreFloatPoint& offset);
  TPaintCoreTiledVectorMap& VectorMap() { return FVectorMap; }
  const TPaintCoreTiledVectorMap& VectorMap() const { return FVectorMap; }

private:
  TPaintCoreTiledVectorMap FVectorMap;
  TPaintCoreFixedPoint FScalingFixed{65536, 65536};
  TPaintCoreFloatPoint FScalingFloat{1, 1};
  TPaintCoreFloatPoint FCombinedScalingFloat;
  TMapping FMapping;
  TPaintCoreFloatPoint FSrcTranslationFloat, FSrcScaleFloat, FDstTranslationFloat, FDstScaleFloat;
  TPaintCoreFixedPoint FOffsetFixed;
  TPoint FOffsetInt;
  TFloatRect FMappingRect;
  TPaintCoreFloatPoint FOffset;
};
