#pragma once
// The picture of an image stamp: the whole strip, or its first segment alone with the Segment
// flag, over the request's fill.

#include "core/contracts/Velmira.Interfaces.PresetPreview.h"
#include "paintcore/Core.PaintCore.Imagestamp.h"

class TImagestampPreviewGenerator {
public:
  // Empty for an empty stamp.
  static TPresetPreviewBitmap GetPreview(const TPaintCoreImagestamp& stamp, const TPreviewSettings& settings);
};
