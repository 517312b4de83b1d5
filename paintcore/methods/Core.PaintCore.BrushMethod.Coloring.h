#pragma once
// Colouring-book painting: inside each dab the paint floods out from the dab's centre over
// the layer as it was when the stroke began and stops at pixels of the border colour (black,
// grey or the background colour, within a tolerance), so line art stays untouched and the
// colour does not cross the lines. Where it flooded it paints as the mild cover does.

#include "paintcore/methods/Core.PaintCore.BrushMethod.MildCover.h"

class TPaintCoreBrushMethodColoring : public TPaintCoreBrushMethodMildCover {
public:
  static constexpr TPaintCoreMethod MethodID = 6;

  explicit TPaintCoreBrushMethodColoring(TPaintCoreRegistry& registry);
  TPaintCoreMethod ID() const override { return MethodID; }
  // The stroke attribute and the colouring settings; grain only for the grainy categories.
  TPaintCoreFeatures GetFeatures(TPaintCoreFeatures defaults, TPaintCoreCategory category) const override;
  // Takes the tolerance and the border colour of the stroke.
  void PaintStart(TPaintCorePaintData& paintData) override;

  uint16_t BorderTolerance() const { return FBorderTolerance; }
  TColorRGB8 BorderColor() const { return FBorderColor; }
  TColorRGB8 BorderColorOf(TPaintCoreColoringBorderColor choice) const;

  // A Gray8 mask of start's size, 255 where the flood from seed (clamped into it) reaches:
  // four-connected, through pixels whose squared distance to border (with (A - 255)^2 on
  // formats with alpha) is above tolerance. The seed itself is marked only when a neighbour
  // reaches it.
  static TPaintCoreBuffer BuildFillMask(const TPaintCoreBuffer& start, TPoint seed, uint32_t tolerance,
                                        TColorRGB8 border);
  // The same into fill, which keeps its memory from dab to dab; empty for an empty start.
  static void BuildFillMask(const TPaintCoreBuffer& start, TPoint seed, uint32_t tolerance, TColorRGB8 border,
                            TPaintCoreBuffer& fill);

protected:
  void PaintCategory(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context, TPaintCoreCategory category) override;

private:
  // The stroke-start pixels of the current dab, kept between dabs for their memory.
  TPaintCoreBuffer FBefore;
  // The flooded pixels of the current dab, kept likewise.
  TPaintCoreBuffer FFill;
  uint16_t FBorderTolerance = 0;
  TColorRGB8 FBorderColor{0, 0, 0};
};
