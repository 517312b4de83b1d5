#pragma once
// The Stroke panel of the brush palette: the smoothing of the pen input, which
// the variant's input record keeps and the preferences may switch off, and how
// a stroke merges with what lies under it, with the expression that drives the
// merge opacity.

#include "core/Velmira.MessageSubscriptions.h"
#include "ui/panels/BrushFrameUnit.EntryFrame.h"

#include <memory>

class IPreferences;
class TBrushStrokeAttributeHelper;

class TStrokeBrushFrame : public TBrushEntryFrame {
  Q_OBJECT

public:
  explicit TStrokeBrushFrame(TContainer& container, QWidget* parent = nullptr);
  ~TStrokeBrushFrame() override;

protected:
  void InitControls() override;
  void UpdateEnabledControls(const TPaintCoreBrushSettings& settings) override;

private:
  // The preference allows smoothing (it does unless it says otherwise) and the type takes it.
  bool SmoothingEnabled(TPaintCoreType type) const;

  TOVTComboBox* FMergeModeBox = nullptr;
  std::shared_ptr<TBrushStrokeAttributeHelper> FBrushStrokeAttributeHelper;
  std::shared_ptr<IPreferences> FPreferences;
  TMessageSubscriptions FPreferencesSubscriptions;
};
