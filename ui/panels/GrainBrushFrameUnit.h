#pragma once
// The Grain panel of the brush palette: the paper that brushes paint through,
// with its scale, contrast, brightness and inversion (the paper library's
// active item, shared by every variant), how strongly the grain shows, the
// expression that drives it and whether the texture is randomised.

#include "core/Velmira.MessageSubscriptions.h"
#include "ui/panels/BrushFrameUnit.EntryFrame.h"

class IPaperLibrary;
class TOVTTextureComboBox;

class TGrainBrushFrame : public TBrushEntryFrame {
  Q_OBJECT

public:
  explicit TGrainBrushFrame(TContainer& container, QWidget* parent = nullptr);
  ~TGrainBrushFrame() override;

protected:
  void UpdateOtherControls(const TPaintCoreBrushSettings& settings) override;

private:
  TOVTTextureComboBox* FTextureBox = nullptr;
  std::shared_ptr<IPaperLibrary> FPaperLibrary;
  TMessageSubscriptions FLibrarySubscriptions;
};
