#pragma once
// The Angle panel of the brush palette: the tip's shape ratio, its angle with
// the expression that drives it, and the range within which an expression may
// turn the tip.

#include "ui/panels/BrushFrameUnit.EntryFrame.h"

class TAngleBrushFrame : public TBrushEntryFrame {
  Q_OBJECT

public:
  explicit TAngleBrushFrame(TContainer& container, QWidget* parent = nullptr);
};
