#pragma once
// The Size panel of the brush palette: the brush profile, the size with its
// minimum and the expression that drives it, and the type's feature value with
// its expression.

#include "ui/panels/BrushFrameUnit.EntryFrame.h"

class TBrushProfileHelper;

class TSizeBrushFrame : public TBrushEntryFrame {
  Q_OBJECT

public:
  explicit TSizeBrushFrame(TContainer& container, QWidget* parent = nullptr);

protected:
  void InitControls() override;

private:
  TOVTExpressionComboBox* FProfileBox = nullptr;
  std::shared_ptr<TBrushProfileHelper> FBrushProfileHelper;
};
