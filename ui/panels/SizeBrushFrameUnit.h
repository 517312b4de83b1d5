#pragma once
// The Size panel of the brush palette: the brush profile, the captured brush,
// the size with its minimum and the expression that drives it, and the type's
// feature value with its expression. It keeps the captured library's active item
// and the active variant's captured brush in step, both ways.

#include "core/Velmira.MessageSubscriptions.h"
#include "ui/panels/BrushFrameUnit.EntryFrame.h"

class ICapturedLibrary;
class TBrushProfileHelper;
class TOVTTrackBarEdit;

class TSizeBrushFrame : public TBrushEntryFrame {
  Q_OBJECT

public:
  explicit TSizeBrushFrame(TContainer& container, QWidget* parent = nullptr);
  ~TSizeBrushFrame() override;

  // The captured brush chosen in the box becomes the library's active item and the variant's;
  // an item gone from the library by then raises, which the command factory reports.
  void BrushCapturedBoxChanged();
  // The size becomes the larger side of the active captured brush; nothing without one.
  void BrushCapturedResetSizeBtnClick();

protected:
  void InitControls() override;
  void UpdateOtherControls(const TPaintCoreBrushSettings& settings) override;
  void SettingsChanged() override;
  void ActiveVariantChanged() override;
  void PresetsChanged() override;

private:
  // A refresh, then the variant's captured brush made the library's active item.
  void UpdateControlsAndActiveCaptured();
  // The library's active item shown and written into the variant's presets.
  void UpdateControlsAndBrushPresets();
  void StorePresets(const QUuid& id);

  TOVTExpressionComboBox* FProfileBox = nullptr;
  TOVTPresetComboBox* FCapturedBox = nullptr;
  TOVTTrackBarEdit* FSizeEdit = nullptr;
  std::shared_ptr<ICapturedLibrary> FCapturedLibrary;
  std::shared_ptr<TBrushProfileHelper> FBrushProfileHelper;
  TMessageSubscriptions FLibrarySubscriptions;
};
