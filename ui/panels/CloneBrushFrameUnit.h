#pragma once
// The Clone panel of the brush palette: the clone mode of clone brushes, and
// colour cloning with its own mode and method. Whether colours are cloned is
// kept in step, both ways, between the active variant and the colour service.

#include "core/Velmira.MessageSubscriptions.h"
#include "ui/panels/BrushFrameUnit.EntryFrame.h"

#include <memory>

class IColors;
class TBrushCloneHelper;

class TCloneBrushFrame : public TBrushEntryFrame {
  Q_OBJECT

public:
  // The brush method that clones.
  static constexpr TPaintCoreMethod CloneMethod = 5;

  explicit TCloneBrushFrame(TContainer& container, QWidget* parent = nullptr);
  ~TCloneBrushFrame() override;

protected:
  void InitControls() override;
  void UpdateOtherControls(const TPaintCoreBrushSettings& settings) override;
  void UpdateEnabledControls(const TPaintCoreBrushSettings& settings) override;
  // The panel's own change still tells the colour service and switches the colour rows.
  void OwnSettingsChanged(const TPaintCoreBrushSettings& settings) override;

private:
  void UpdateCloneColor(const TPaintCoreBrushSettings& settings);
  // The colour service's switch written straight into the variant, even while interaction is
  // blocked; nothing without a variant.
  void StoreColorsCloneMode();

  TOVTComboBox* FModeBox = nullptr;
  TOVTComboBox* FColorModeBox = nullptr;
  TOVTComboBox* FColorMethodBox = nullptr;
  std::shared_ptr<IColors> FColors;
  std::shared_ptr<TBrushCloneHelper> FBrushCloneHelper;
  TMessageSubscriptions FColorsSubscriptions;
};
