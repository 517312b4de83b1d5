#pragma once
// The Bristles panel of the brush palette: the hairy brush's bristle size,
// bristle profile and clumpiness.

#include "ui/panels/BrushFrameUnit.EntryFrame.h"

#include <memory>

class TBrushProfileHelper;

class TBristlesBrushFrame : public TBrushEntryFrame {
  Q_OBJECT

public:
  explicit TBristlesBrushFrame(TContainer& container, QWidget* parent = nullptr);

protected:
  void InitControls() override;

private:
  TOVTExpressionComboBox* FProfileBox = nullptr;
  std::shared_ptr<TBrushProfileHelper> FBrushProfileHelper;
};
