#pragma once
// The Water panel of the brush palette: the watercolour's flow and rate, each
// with the expression that drives it, and its fringe.

#include "ui/panels/BrushFrameUnit.EntryFrame.h"

class TWaterBrushFrame : public TBrushEntryFrame {
  Q_OBJECT

public:
  explicit TWaterBrushFrame(TContainer& container, QWidget* parent = nullptr);
};
