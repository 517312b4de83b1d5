#pragma once
// The foreground and background colour swatches with swap and reset buttons. A click on a
// swatch selects it and is reported; swap and reset are only reported, the owner changes the
// colours.

#include "ui/controls/OVT.FMX.NotifyEvent.h"
#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QRect>
#include <QRgb>
#include <QWidget>

#include <cstdint>

class TOVTColorPanel;
class TOVTColorResetButton;

enum class TOVTColorSelectorSelected : uint8_t { Foreground, Background };

enum class TOVTColorSelectorOption : uint8_t { SwapBtn = 1, ResetBtn = 2 };
using TOVTColorSelectorOptions = uint8_t;
constexpr TOVTColorSelectorOptions AllColorSelectorOptions = 3;

struct TOVTColorSelectorLayout {
  QRect Foreground, Background, Swap, Reset;
};

// The parts of a selector of size; the swap button's x and the reset button's y default to 1,
// one pixel in from the selector's edge.
// 41 by 41 gives swatches of 27 at (14, 14) and (0, 0) and buttons of 11 at (1, 29), (29, 1).
TOVTColorSelectorLayout ColorSelectorLayout(QSize size, int swapX = 1, int resetY = 1);

class TOVTColorSelector : public TOVTStyled<QWidget> {
  Q_OBJECT

public:
  explicit TOVTColorSelector(QWidget* parent = nullptr);

  QRgb ForegroundColor() const { return FForegroundColor; }
  void SetForegroundColor(QRgb value);
  QRgb BackgroundColor() const { return FBackgroundColor; }
  void SetBackgroundColor(QRgb value);
  TOVTColorSelectorSelected Selected() const { return FSelected; }
  void SetSelected(TOVTColorSelectorSelected value);
  TOVTColorSelectorOptions Options() const { return FOptions; }
  void SetOptions(TOVTColorSelectorOptions value);
  QRgb SelectedColor() const;
  void SetSelectedColor(QRgb value);

  TOVTNotifyEvent OnSelectedChanged, OnForegroundClick, OnBackgroundClick, OnForegroundDblClick,
      OnBackgroundDblClick, OnSwapClick, OnResetClick;

  TOVTColorPanel* ForegroundPanel() const { return FForeground; }
  TOVTColorPanel* BackgroundPanel() const { return FBackground; }
  QWidget* SwapButton() const { return FSwap; }
  TOVTColorResetButton* ResetButton() const { return FReset; }

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  QRgb FForegroundColor = 0xFFFFFFFF, FBackgroundColor = 0xFF000000;
  TOVTColorSelectorSelected FSelected = TOVTColorSelectorSelected::Foreground;
  TOVTColorSelectorOptions FOptions = AllColorSelectorOptions;
  TOVTColorPanel* FBackground;
  TOVTColorPanel* FForeground;
  QWidget* FSwap;
  TOVTColorResetButton* FReset;

  void LayoutParts();
  void PanelClick(QWidget* sender);
};
