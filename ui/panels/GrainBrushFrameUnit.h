#pragma once
// The Grain panel of the brush palette: how strongly the paper grain shows, the
// expression that drives it and whether the texture is randomised.

#include "ui/panels/BrushFrameUnit.EntryFrame.h"

class TGrainBrushFrame : public TBrushEntryFrame {
  Q_OBJECT

public:
  explicit TGrainBrushFrame(TContainer& container, QWidget* parent = nullptr);
};
