#pragma once
// The Impasto panel of the brush palette: what the brush paints into impasto
// layers (colour, depth or both), the impasto method with its inversion, and
// the depth and smoothing, each with the expression that drives it. Painting
// colour alone leaves every row below "Draw To:" disabled.

#include "ui/panels/BrushFrameUnit.EntryFrame.h"

#include <memory>

class TBrushImpastoHelper;

class TImpastoBrushFrame : public TBrushEntryFrame {
  Q_OBJECT

public:
  explicit TImpastoBrushFrame(TContainer& container, QWidget* parent = nullptr);

protected:
  void InitControls() override;
  void UpdateEnabledControls(const TPaintCoreBrushSettings& settings) override;
  // The panel's own "Draw To:" change still switches the rows below it.
  void OwnSettingsChanged(const TPaintCoreBrushSettings& settings) override;

private:
  // The rows below "Draw To:", in their fixed order.
  void UpdateImpastoRows(const TPaintCoreBrushSettings& settings, const TPaintCoreFeatures& features);

  TOVTComboBox* FDrawToBox = nullptr;
  TOVTComboBox* FMethodBox = nullptr;
  std::shared_ptr<TBrushImpastoHelper> FBrushImpastoHelper;
};
