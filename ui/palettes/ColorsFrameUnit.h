#pragma once
// The colours palette: the foreground and background colours in a selector, the active one
// edited on a hue wheel or hue cube and on three channel bars, the clone-colour switch of the
// brush, and the active colour copied as a hex code or an HTML attribute. It owns no colour:
// every edit goes to the colours service, and the palette redraws when the service says so.

#include "core/Velmira.MessageSubscriptions.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "ui/controls/OVT.FMX.ColorPicker.h"
#include "ui/palettes/Velmira.Palettes.ColorSelector.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/Velmira.Palettes.FrameAccess.h"

#include <array>
#include <cstdint>
#include <memory>

class IBrushSettingsHelper;
class IColorDialog;
class IColors;
class IColorsHistory;
class ICommandFactory;
class IMessenger;
class QAction;
class TColorsHistoryTimer;
class TOVTColorSelector;
class TOVTColorTrackBarEdit;
class TOVTSpeedButton;

class TColorsFrame : public TPaletteFrame {
  Q_OBJECT

public:
  static constexpr QSize FrameSize{230, 230};
  static constexpr QSize FrameMinSize{230, 170};
  // The feature of a brush type that lets the brush clone colours.
  static constexpr int CloneColorFeature = 40;

  explicit TColorsFrame(TContainer& container, QWidget* parent = nullptr);
  ~TColorsFrame() override;

  // "Colors.ColorPicker": the picker's style, "Wheel" or "Quad".
  bool LoadSession(const TSessionValues* values) override;
  bool SaveSession(TSessionValues* values) override;

  // Six hexadecimal digits, red first, upper case ("FF8000").
  static QString ColorAsHex(TColorRGB8 color);
  // The HTML attribute of the colour: color="#FF8000".
  static QString ColorAsHtml(TColorRGB8 color);
  // A style name in any letter case; any other text is the wheel.
  static TOVTColorPickerStyle StringToPickerStyle(const QString& text);
  static QString PickerStyleToString(TOVTColorPickerStyle style);

  TOVTColorSelector* ColorSelector() const { return FColorSelector; }
  TOVTSpeedButton* CloneModeBtn() const { return FCloneModeBtn; }
  TOVTColorTrackBarEdit* ColorBar(int channel) const { return FColorBars[size_t(channel)]; }
  TOVTColorPicker* ColorPicker() const { return FColorPicker; }
  TColorsHistoryTimer& UpdateColorsHistoryTimer() const { return *FUpdateColorsHistoryTimer; }
  QAction* MenuColorPickerWheel() const { return FMenuColorPickerWheel; }
  QAction* MenuColorPickerQuad() const { return FMenuColorPickerQuad; }
  QAction* MenuCopyColorAsHtml() const { return FMenuCopyColorAsHtml; }
  QAction* MenuCopyColorAsHex() const { return FMenuCopyColorAsHex; }

private:
  void CreateControls();
  void MessageListener(const TMessageBase& message);
  void ProcessKeyboardShortcut(uint32_t id);
  void UpdateColors();
  void UpdateCloneMode();
  void UpdateCloneModeEnabled();
  // An edit of the active colour in a bar or the picker.
  void ActiveColorEdited(QRgb color);
  void AddActiveColorToHistory();
  void CloneModeBtnClick();
  void ColorPickerPreview(QRgb color);
  void FramePopupMenuPopup();
  void SetPickerStyle(TOVTColorPickerStyle style);
  void CopyColor(bool asHtml);
  void CopyToClipboard(const QString& text);

  TOVTColorSelector* FColorSelector = nullptr;
  TOVTSpeedButton* FCloneModeBtn = nullptr;
  std::array<TOVTColorTrackBarEdit*, 3> FColorBars{};
  TOVTColorPicker* FColorPicker = nullptr;
  TColorsHistoryTimer* FUpdateColorsHistoryTimer = nullptr;
  QAction* FMenuColorPickerWheel = nullptr;
  QAction* FMenuColorPickerQuad = nullptr;
  QAction* FMenuCopyColorAsHtml = nullptr;
  QAction* FMenuCopyColorAsHex = nullptr;

  int32_t FUpdateCount = 0;
  TMessageSubscriptions FMessageSubscriptions;
  std::shared_ptr<IColors> FColors;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<IColorDialog> FColorDialog;
  std::shared_ptr<IBrushSettingsHelper> FBrushSettingsHelper;
  std::shared_ptr<IColorsHistory> FColorsHistory;
  std::unique_ptr<TPaletteColorSelector> FSelectorHandler;
};

using TColorsFrameBlockablePalette = TFrameBlockablePalette<TColorsFrame>;

void RegisterColorsFrameTypes();
