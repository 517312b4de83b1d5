#pragma once
// The Spacing panel of the brush palette: the distance between dabs and its
// minimum, and continuous time deposition with its rate, which the variant's
// input record keeps.

#include "ui/panels/BrushFrameUnit.EntryFrame.h"

class TSpacingBrushFrame : public TBrushEntryFrame {
  Q_OBJECT

public:
  explicit TSpacingBrushFrame(TContainer& container, QWidget* parent = nullptr);

protected:
  void UpdateEnabledControls(const TPaintCoreBrushSettings& settings) override;
};
