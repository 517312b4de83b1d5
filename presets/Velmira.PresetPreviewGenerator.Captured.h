#pragma once
// The picture of a captured brush: the tip at its own size, its grey the cover of the
// request's colour over the fill.

#include "core/contracts/Velmira.Interfaces.PresetPreview.h"
#include "paintcore/Core.PaintCore.Buffer.h"

class TCapturedPreviewGenerator {
public:
  // Empty for empty data or a tip that is not 8-bit grey.
  static TPresetPreviewBitmap GetPreview(const TPaintCoreBuffer& tip, const TPreviewSettings& settings);
};
