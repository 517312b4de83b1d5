#pragma once
// A displacement field as a plane transformation: a destination pixel is fetched from its
// own position plus its vector, in 1/256 pixel. In general the field covers MappingRect of
// the destination and maps onto SrcRect with a scaling of the vectors; the warp brush sets
// both rectangles to the layer, so that every scale is 1 and every translation 0.

#include "engine/ZTK.Transformation.h"
#include "paintcore/Core.PaintCore.Types.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Warp.VectorMap.h"

#include <cstdint>

class TPaintCoreWarpTransformation : public TZTKTransformation {
public:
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
    Map(dstX, dstY, v, srcX256, srcY256);
    return true;
  }

  // The mapping of a pixel whose vector the caller already holds: what TransformEx256 gives
  // for a vector other than (0, 0), without reading the window.
  void TransformVector256(int32_t dstX, int32_t dstY, const TPaintCoreFixedPoint& v, int32_t& srcX256,
                          int32_t& srcY256) const {
    Map(dstX, dstY, v, srcX256, srcY256);
  }

  void Scale(float sx, float sy);
  const TFloatRect& MappingRect() const { return FMappingRect; }
  void SetMappingRect(const TFloatRect& rect) { FMappingRect = rect; }
  const TPaintCoreFloatPoint& Offset() const { return FOffset; }
  void SetOffset(const TPaintCoreFloatPoint& offset);
  TPaintCoreTiledVectorMap& VectorMap() { return FVectorMap; }
  const TPaintCoreTiledVectorMap& VectorMap() const { return FVectorMap; }

private:
  // One axis of the mapping: the destination and the vector scaled into the field, back into
  // the source, in 1/256 pixel. Every product is a 16.16 multiplication kept to 32 bits; the
  // position lies within +-2^16 pixels, so its rounding needs no range checks.
  static int32_t MapAxis(int32_t dst, int32_t vector, int32_t dstTranslation, int32_t dstScale, int32_t combined,
                         int32_t srcScale, int32_t srcTranslation) {
    const auto mul = [](int32_t a, int32_t b) { return static_cast<int32_t>((int64_t(a) * b) >> 16); };
    const int32_t u = mul(static_cast<int32_t>(int64_t(dst) * 65536 - dstTranslation), dstScale);
    const int32_t p = mul(vector, combined);
    const int32_t g = mul(static_cast<int32_t>(int64_t(u) + p), srcScale);
    const float position = static_cast<float>(double(int64_t(g) + srcTranslation) / 65536.0);
    return static_cast<int32_t>(PaintCoreWarpNearest(double(position) * 256.0));
  }
  void Map(int32_t dstX, int32_t dstY, const TPaintCoreFixedPoint& v, int32_t& srcX256, int32_t& srcY256) const {
    srcX256 = MapAxis(dstX, v.X, FDstTranslationFixed.X, FDstScaleFixed.X, FCombinedScalingFixed.X, FSrcScaleFixed.X,
                      FSrcTranslationFixed.X);
    srcY256 = MapAxis(dstY, v.Y, FDstTranslationFixed.Y, FDstScaleFixed.Y, FCombinedScalingFixed.Y, FSrcScaleFixed.Y,
                      FSrcTranslationFixed.Y);
  }

  TPaintCoreTiledVectorMap FVectorMap;
  TPaintCoreFixedPoint FScalingFixed{65536, 65536};
  TPaintCoreFloatPoint FScalingFloat{1, 1};
  TPaintCoreFixedPoint FCombinedScalingFixed;
  TPaintCoreFloatPoint FCombinedScalingFloat;
  TPaintCoreFixedPoint FSrcTranslationFixed, FSrcScaleFixed, FDstTranslationFixed, FDstScaleFixed;
  TPaintCoreFloatPoint FSrcTranslationFloat, FSrcScaleFloat, FDstTranslationFloat, FDstScaleFloat;
  TPaintCoreFixedPoint FOffsetFixed;
  TPoint FOffsetInt;
  TFloatRect FMappingRect;
  TPaintCoreFloatPoint FOffset;
};
