#pragma once
// The Airbrush panel of the brush palette: the paint flow with its minimum and
// the expression that drives it, and the airbrush pressure.

#include "ui/panels/BrushFrameUnit.EntryFrame.h"

class TAirbrushBrushFrame : public TBrushEntryFrame {
  Q_OBJECT

public:
  explicit TAirbrushBrushFrame(TContainer& container, QWidget* parent = nullptr);
};
