#pragma once
// The Blending panel of the brush palette: the paint well's resaturation and
// bleed, each with the expression that drives it, the dry-out, and whether the
// brush picks up the layers below it.

#include "ui/panels/BrushFrameUnit.EntryFrame.h"

class TBlendingBrushFrame : public TBrushEntryFrame {
  Q_OBJECT

public:
  explicit TBlendingBrushFrame(TContainer& container, QWidget* parent = nullptr);
};
