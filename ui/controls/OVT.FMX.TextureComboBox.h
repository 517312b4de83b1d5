#pragma once
// The paper selector: a preset combo box whose drop-down adds, above the papers, a tiled
// preview of the texture as it will be applied and its four settings: scale, contrast,
// brightness and invert. The owner puts in the settings of the selected paper (OnUpdateValues)
// whenever the drop-down opens or another paper is chosen in it, and hears of every change the
// user makes (OnValuesChanged).

#include "ui/controls/OVT.FMX.PresetComboBox.h"

#include <QLabel>

class TOVTExpressionInvertBox;
class TOVTTrackBarEdit;

class TOVTTexturePreview;

class TOVTTextureComboBox : public TOVTPresetComboBox {
  Q_OBJECT

public:
  using TUpdateValuesEvent = std::function<void(int& scale, int& contrast, int& brightness, bool& invert)>;

  explicit TOVTTextureComboBox(QWidget* parent = nullptr);
  ~TOVTTextureComboBox() override;

  // The settings; writing them moves no control: the drop-down shows them when it opens.
  int Scale = 100;
  int Contrast = 0;
  int Brightness = 0;
  bool Invert = false;
  std::shared_ptr<const TOVTImageList> Images;
  int ScaleIndex = -1;
  int ContrastIndex = -1;
  int BrightnessIndex = -1;

  // Asks the owner for the texture preview at the preview's size.
  void UpdateTexturePreview();

  TOVTTrackBarEdit* ScaleEdit() const { return FScaleEdit; }
  TOVTTrackBarEdit* ContrastEdit() const { return FContrastEdit; }
  TOVTTrackBarEdit* BrightnessEdit() const { return FBrightnessEdit; }
  TOVTExpressionInvertBox* InvertBox() const { return FInvertBox; }
  QWidget* TexturePreview() const;
  const QImage& TextureImage() const;
  QWidget* TopBand() const { return FTopLayout; }

  TGetPreviewEvent OnGetTexturePreview;
  TOVTNotifyEvent OnValuesChanged;
  TUpdateValuesEvent OnUpdateValues;

protected:
  void InitDropDownSize() override;
  void DoPopup() override;
  void PresetViewChanged() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  class TUpdate;

  int FUpdateCount = 0;
  QWidget* FTopLayout;
  TOVTTexturePreview* FTexturePreview;
  QLabel* FScaleGlyph;
  QLabel* FContrastGlyph;
  QLabel* FBrightnessGlyph;
  TOVTTrackBarEdit* FScaleEdit;
  TOVTTrackBarEdit* FContrastEdit;
  TOVTTrackBarEdit* FBrightnessEdit;
  TOVTExpressionInvertBox* FInvertBox;

  void UpdateValues();
  void SettingChanged();
  void LayOutWidths();
};
