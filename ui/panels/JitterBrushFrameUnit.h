#pragma once
// The Jitter panel of the brush palette: the jitter rate with the expression
// that drives it, whether it scales with the brush size, and whether it drifts
// with continuous time deposition, which the variant's input record keeps.

#include "ui/panels/BrushFrameUnit.EntryFrame.h"

class TJitterBrushFrame : public TBrushEntryFrame {
  Q_OBJECT

public:
  explicit TJitterBrushFrame(TContainer& container, QWidget* parent = nullptr);

protected:
  void UpdateEnabledControls(const TPaintCoreBrushSettings& settings) override;
};
