#pragma once
// Records brush strokes, naming the presets of the active brush variant.

#include "tools/Velmira.Tools.Brush.BrushVariant.h"
#include "tools/Velmira.Tools.Brush.EventsItem.h"
#include "tools/Velmira.Tools.Painting.EventsItemHelper.h"

class TBrushToolEventsItemHelper : public TPaintingToolEventsItemHelper<TBrushToolEventsItem> {
public:
  // brushVariant is not owned and must outlive the helper.
  explicit TBrushToolEventsItemHelper(const TBrushToolBrushVariant& brushVariant) : FBrushVariant(brushVariant) {}

protected:
  std::shared_ptr<TBrushToolEventsItem> CreateEventsItem(const TPaintCorePaintSettings& settings) override;

private:
  const TBrushToolBrushVariant& FBrushVariant;
};
