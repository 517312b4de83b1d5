#pragma once
// The picture of a paper: its grey texture repeated over the request's size, or at its own
// size when the request's is empty.

#include "core/contracts/Velmira.Interfaces.PresetPreview.h"
#include "paintcore/Core.PaintCore.Buffer.h"

class TPaperPreviewGenerator {
public:
  // Empty for empty data or a texture that is not 8-bit grey.
  static TPresetPreviewBitmap GetPreview(const TPaintCoreBuffer& paper, const TPreviewSettings& settings);
};
