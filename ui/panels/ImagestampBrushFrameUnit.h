#pragma once
// The Imagestamp panel of the brush palette: the image-stamp library's active
// stamp (the library's, shared by every variant), a button that sets the brush
// size to the stamp's, and the expression that drives the stamp.

#include "core/Velmira.MessageSubscriptions.h"
#include "ui/panels/BrushFrameUnit.EntryFrame.h"

#include <memory>

class IImagestampLibrary;

class TImagestampBrushFrame : public TBrushEntryFrame {
  Q_OBJECT

public:
  explicit TImagestampBrushFrame(TContainer& container, QWidget* parent = nullptr);
  ~TImagestampBrushFrame() override;

  TOVTPresetComboBox* ImagestampBox() const { return FImagestampBox; }
  const TPreviewSettings& PresetPreviewSettings() const { return FPresetPreviewSettings; }
  // The size becomes the larger side of the active stamp's segment, within the size's range;
  // nothing without a stamp or a variant.
  void BrushImagestampResetSizeBtnClick();

protected:
  void UpdateOtherControls(const TPaintCoreBrushSettings& settings) override;
  void UpdateEnabledControls(const TPaintCoreBrushSettings& settings) override;

private:
  void LibraryMessage(const TMessageBase& message);

  TOVTPresetComboBox* FImagestampBox = nullptr;
  std::shared_ptr<IImagestampLibrary> FImagestampLibrary;
  TMessageSubscriptions FLibrarySubscriptions;
};
