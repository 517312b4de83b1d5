#pragma once
// The Size panel of the brush palette: the brush profile, the size with its
// minimum and the expression that drives it, and the type's feature value with
// its expression.

#include "ui/panels/BrushFrameUnit.EntryFrame.h"

class ICapturedLibrary;
class TBrushProfileHelper;
class TOVTTrackBarEdit;

class TSizeBrushFrame : public TBrushEntryFrame {
  Q_OBJECT

public:
  explicit TSizeBrushFrame(TContainer& container, QWidget* parent = nullptr);

  // The captured brush chosen in the box becomes the library's active item and the variant's;
  // an item gone from the library by then raises, which the command factory reports.
  void BrushCapturedBoxChanged();
  // The size becomes the larger side of the active captured brush; nothing without one.
  void BrushCapturedResetSizeBtnClick();

protected:
  void InitControls() override;
  void UpdateOtherControls(const TPaintCoreBrushSettings& settings) override;

private:
  TOVTExpressionComboBox* FProfileBox = nullptr;
  TOVTComboBox* FCapturedBox = nullptr;
  TOVTTrackBarEdit* FSizeEdit = nullptr;
  std::shared_ptr<ICapturedLibrary> FCapturedLibrary;
  std::shared_ptr<TBrushProfileHelper> FBrushProfileHelper;
};
