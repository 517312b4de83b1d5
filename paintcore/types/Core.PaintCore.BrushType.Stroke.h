#pragma once
// Brush types that walk the straight line between two input points and place dabs along it,
// spaced by the size of the last dab painted. Two walks: whole pixels (one candidate per pixel
// of travel, measured from the last dab) and anti-aliased (steps of 655/65536 pixel, the
// travelled distance carried from one segment to the next).

#include "engine/base/ZTK.Types.h"
#include "paintcore/Core.PaintCore.PaintSettings.h"
#include "paintcore/types/Core.PaintCore.BrushType.Base.h"

#include <cstdint>

class TPaintCoreBrushTypeStroke : public TPaintCoreBrushTypeBase {
public:
  using TInterpolateProc = void (TPaintCoreBrushTypeStroke::*)(const TPaintCorePaintInput& startPoint,
                                                               const TPaintCorePaintInput& stopPoint);
  // 10000 pixels in 16.16: the first step of the first walk always paints.
  static constexpr int32_t FirstDistanceAA = 655360000;
  static constexpr int32_t StepAA = 655;
  static constexpr int32_t NoLastPoint = 2147483647;

  explicit TPaintCoreBrushTypeStroke(TPaintCoreRegistry& registry) : TPaintCoreBrushTypeBase(registry) {}

  // Remembers the dab's size for the next spacing; subclasses render after it.
  void PaintDab() override;
  // Chooses the walk: anti-aliased when the brush and the stroke's features ask for it.
  void PaintStart(TPaintCorePaintData& paintData, const TPaintCorePaintInput& startPoint) override;
  void PaintReady() override;
  // A point with spacing Ignore is painted where it is and leaves the walk's start alone;
  // otherwise the walk runs from the last point to it.
  void PaintTo(const TPaintCorePaintInput& point) override;
  // The walk from startPoint to stopPoint; the remembered start stays.
  void PaintTo(const TPaintCorePaintInput& startPoint, const TPaintCorePaintInput& stopPoint) override;

  void InterpolatePixels(const TPaintCorePaintInput& startPoint, const TPaintCorePaintInput& stopPoint);
  void InterpolateAntiAlias(const TPaintCorePaintInput& startPoint, const TPaintCorePaintInput& stopPoint);

  // The spacing distance of the whole-pixel walk, in pixels.
  static float PixelSpacing(uint16_t size, uint8_t spacing, uint8_t minSpacing);
  // The spacing distance of the anti-aliased walk, in 16.16; spacing x size is capped at
  // 32767 first, so dabs are never more than about 170 pixels apart.
  static int32_t AntiAliasSpacing(uint16_t size, uint8_t spacing, uint8_t minSpacing);

  bool AntiAliased() const { return FInterpolateProc == &TPaintCoreBrushTypeStroke::InterpolateAntiAlias; }
  uint16_t PreviousBrushSize() const { return FPreviousBrushSize; }
  int32_t PixelDistanceAA() const { return FPixelDistanceAA; }
  TPoint LastPoint() const { return FLastPoint; }
  const TPaintCorePaintInput& StartPoint() const { return FStartPoint; }

protected:
  using TPaintCoreBrushTypeBase::PaintTo;

private:
  float CurrentPixelSpacing() const;
  // Remembers the last answer: the walk asks once per segment and once per dab, mostly for
  // the same size.
  int32_t CurrentAntiAliasSpacing();
  // One candidate of the whole-pixel walk, in 24.8; answers the distance to use next.
  float OfferCandidate(int64_t x8, int64_t y8, int64_t p8, int64_t d8, int64_t s8, float distance);
  // Paints the candidate OfferCandidate took, at whole pixel (px, py); answers the spacing.
  float PaintCandidate(int64_t px, int64_t py, int64_t p8, int64_t d8, int64_t s8);

  uint16_t FPreviousBrushSize = 0;
  int32_t FPixelDistanceAA = 0;
  TPoint FLastPoint{0, 0};
  TPaintCorePaintInput FStartPoint;
  TInterpolateProc FInterpolateProc = nullptr;
  // The settings (size, spacing, minimum spacing) of the remembered anti-aliased spacing; the
  // size has 16 bits and each spacing 8, so -1 matches none.
  int64_t FSpacingKeyAA = -1;
  int32_t FSpacingAA = 0;
};
