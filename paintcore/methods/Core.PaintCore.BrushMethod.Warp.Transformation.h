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
  // loaded window; else the mapping.
  bool TransformEx256(int32_t dstX, int32_t dstY, int32_t& srcX256, int32_t& srcY256) const;

  void Scale(float sx, float sy);
  const TFloatRect& MappingRect() const { return FMappingRect; }
  void SetMappingRect(const TFloatRect& rect) { FMappingRect = rect; }
  const TPaintCoreFloatPoint& Offset() const { return FOffset; }
  void SetOffset(const TPaintCoreFloatPoint& offset);
  TPaintCoreTiledVectorMap& VectorMap() { return FVectorMap; }
  const TPaintCoreTiledVectorMap& VectorMap() const { return FVectorMap; }

private:
  void Map(int32_t dstX, int32_t dstY, const TPaintCoreFixedPoint& v, int32_t& srcX256, int32_t& srcY256) const;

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
