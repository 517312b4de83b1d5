#pragma once
// The Color panel of the brush palette: how the colour of the dabs varies (in
// HSL or RGB, from the colour set or from a gradient), how far in each channel,
// and the legacy variability. For the gradient mode it offers the gradient
// library's active gradient, which belongs to the library, not the variant.

#include "core/Velmira.MessageSubscriptions.h"
#include "ui/panels/BrushFrameUnit.EntryFrame.h"

#include <memory>

class IColors;
class IGradientLibrary;
class TBrushColorVariationHelper;

class TColorBrushFrame : public TBrushEntryFrame {
  Q_OBJECT

public:
  explicit TColorBrushFrame(TContainer& container, QWidget* parent = nullptr);
  ~TColorBrushFrame() override;

  TOVTPresetComboBox* GradientBox() const { return FGradientBox; }
  // The preview request of the gradient box's list.
  const TPreviewSettings& PresetPreviewSettings() const { return FPresetPreviewSettings; }

protected:
  void InitControls() override;
  void UpdateOtherControls(const TPaintCoreBrushSettings& settings) override;
  // The panel's own change still switches the captions and the gradient row.
  void OwnSettingsChanged(const TPaintCoreBrushSettings& settings) override;

private:
  // The captions and the gradient row follow the variation when it changed.
  void UpdateVariation(const TPaintCoreBrushSettings& settings);
  void LibraryMessage(const TMessageBase& message);
  // The closed box's picture: the active gradient in the painter's colours.
  QImage GradientPreview(QSizeF size) const;

  TPaintCoreColorVariation FActiveVariation = TPaintCoreColorVariation::HSL;
  TOVTComboBox* FVariationBox = nullptr;
  TOVTPresetComboBox* FGradientBox = nullptr;
  std::shared_ptr<TBrushColorVariationHelper> FBrushColorVariationHelper;
  std::shared_ptr<IGradientLibrary> FGradientLibrary;
  std::shared_ptr<IColors> FColors;
  TMessageSubscriptions FLibrarySubscriptions;
};
