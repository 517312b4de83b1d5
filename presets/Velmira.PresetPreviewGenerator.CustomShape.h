#pragma once
// The picture of a custom shape: its figures filled and outlined, anti-aliased, in a grey
// buffer of the request's size with a margin of two pixels, in the request's colour on its
// fill.

#include "core/contracts/Velmira.Interfaces.PresetPreview.h"
#include "document/vector/Core.Vector.Figure.h"

class TCustomShapePreviewGenerator {
public:
  // None for an empty group or an empty size.
  static TPresetPreviewBitmap GetPreview(const TVectorFigureGroup& group, const TPreviewSettings& settings);
};
