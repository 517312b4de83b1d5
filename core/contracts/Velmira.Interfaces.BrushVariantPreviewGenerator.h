#pragma once
// Pictures of brush variants painted by the brush engine itself: the variant's tip, or a
// sample stroke when the request's flags hold Stroke. The brush palette asks for them on a
// thread of its own.

#include "core/contracts/Velmira.Interfaces.PresetPreview.h"

#include <memory>

class IBrushVariant;

// Renders a variant's tip or stroke as a request asks; empty when it cannot be drawn.
class IBrushVariantPreviewGenerator {
public:
  virtual ~IBrushVariantPreviewGenerator() = default;
  virtual TPresetPreviewBitmap GetPreview(const std::shared_ptr<IBrushVariant>& variant,
                                          const TPreviewSettings& settings) = 0;
};
