/*
 * Builds the engine's brush record for the eraser and the stamp from five plain values, starting
 * at the record's defaults and overwriting only what these tools fix or let the user set.
 */
#include "tools/Velmira.Tools.Painting.FixedBrush.h"

namespace {

constexpr TPaintCoreType CircularType = 0;

}  // namespace

TPaintCoreBrushSettings PaintingToolFixedBrush(uint8_t profile, uint16_t size, bool sizePressure, uint8_t opacity,
                                               bool opacityPressure) {
  using TController = TPaintCoreInputController;
  constexpr TPaintCoreBrushProfile Profiles[] = {TPaintCoreBrushProfile::Soft, TPaintCoreBrushProfile::PixelEdge,
                                                 TPaintCoreBrushProfile::Flat};
  // Fields not assigned below keep their defaults, so a change to those defaults reaches both
  // tools.
  auto brush = TPaintCoreBrushSettings::Default();
  brush.Size_Size = size;
  brush.Size_MinSize = 0;
  brush.Size_Controller = sizePressure ? TController::Pressure : TController::None;
  brush.Shape_Shape = profile == 2 ? TPaintCoreBrushShape::Square : TPaintCoreBrushShape::Circle;
  brush.Spacing_Spacing = 25;
  brush.Spacing_MinSpacing = 0;
  brush.Impasto_Method = TPaintCoreImpastoMethod::Delete;
  brush.General_BrushType = CircularType;
  // An ordinal above 2 falls back to Soft, and the shape test above gives it a circle, so 7 yields
  // the same brush as 0.
  brush.General_Profile = Profiles[profile < 3 ? profile : 0];
  brush.Opacity_Opacity = opacity;
  brush.Opacity_MinOpacity = 0;
  brush.Opacity_Controller = opacityPressure ? TController::Pressure : TController::None;
  brush.Angle_Range = 0;
  return brush;
}
