/*
 * Builds each recorded stroke from its paint settings and the presets the brush variant reports at
 * that moment.
 */
#include "tools/Velmira.Tools.Brush.EventsItemHelper.h"

std::shared_ptr<TBrushToolEventsItem> TBrushToolEventsItemHelper::CreateEventsItem(
    const TPaintCorePaintSettings& settings) {
  const auto presets = FBrushVariant.GetPresets();
  return std::make_shared<TBrushToolEventsItem>(settings, presets.Captured, presets.ColorSet, presets.Gradient,
                                                presets.Paper, presets.Imagestamp);
}
