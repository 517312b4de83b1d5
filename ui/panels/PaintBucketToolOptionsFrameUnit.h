#pragma once
// The paint bucket's options in the property bar: what a fill puts down (the foreground or
// background colour, or a gradient of the gradient library, whose box shows only then), its
// opacity, the colour tolerance and whether the region must be contiguous. The gradient box
// picks the library's active gradient, the same one the gradient tool uses.

#include "core/Core.Container.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "core/contracts/Velmira.Interfaces.PresetPreview.h"
#include "ui/panels/OptionsFrameUnit.ToolOptionsFrame.h"

#include <QSize>

#include <memory>

class IColors;
class IGradientLibrary;
class ILocalization;
class IMessenger;
class TMessageBase;
class TOVTCheckBox;
class TOVTComboBox;
class TOVTComboTrackBar;
class TOVTPresetComboBox;
class TToolLookup;

class TPaintBucketToolOptionsFrame : public TToolOptionsFrame {
  Q_OBJECT

public:
  static constexpr QSize FrameSize{640, 30};
  static constexpr int FillBoxWidth = 128;

  explicit TPaintBucketToolOptionsFrame(TContainer& container, QWidget* parent = nullptr);
  ~TPaintBucketToolOptionsFrame() override;

  TOVTComboBox* FillBox() const { return FFillBox; }
  TOVTPresetComboBox* GradientBox() const { return FGradientBox; }
  TOVTComboTrackBar* OpacityEdit() const { return FOpacityEdit; }
  TOVTComboTrackBar* ToleranceEdit() const { return FToleranceEdit; }
  TOVTCheckBox* ContiguousBox() const { return FContiguousBox; }

  // Reads the tool's settings and the active gradient into the controls.
  void UpdateControls();

private:
  void ApplyGradientBoxRule();
  void MessageListener(const TMessageBase& message);
  QString _(const QString& text) const;

  TMessageSubscriptions FMessageSubscriptions;
  TPreviewSettings FPresetPreviewSettings = TPreviewSettings::Default();
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<TToolLookup> FToolsHelper;
  std::shared_ptr<IGradientLibrary> FGradientLibrary;
  std::shared_ptr<IColors> FColors;
  std::shared_ptr<ILocalization> FLocalization;
  TOVTComboBox* FFillBox = nullptr;
  TOVTPresetComboBox* FGradientBox = nullptr;
  TOVTComboTrackBar* FOpacityEdit = nullptr;
  TOVTComboTrackBar* FToleranceEdit = nullptr;
  TOVTCheckBox* FContiguousBox = nullptr;
};
