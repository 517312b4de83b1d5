#pragma once
// The Colorize panel of the brush palette: the outline colour that colouring
// brushes stop at, and their tolerance.

#include "ui/panels/BrushFrameUnit.EntryFrame.h"

#include <memory>

class TBrushColoringHelper;

class TColorizeBrushFrame : public TBrushEntryFrame {
  Q_OBJECT

public:
  explicit TColorizeBrushFrame(TContainer& container, QWidget* parent = nullptr);

protected:
  void InitControls() override;

private:
  TOVTComboBox* FColorBox = nullptr;
  std::shared_ptr<TBrushColoringHelper> FBrushColoringHelper;
};
