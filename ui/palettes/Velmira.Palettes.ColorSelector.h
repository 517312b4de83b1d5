#pragma once
// The foreground and background colour selector that the colours and tools palettes share: it
// shows the painter's colours and passes the user's choices (the other swatch, swap, reset, a
// colour from the colour dialog) to the colours service, adding settled colours to the history.

#include "engine/base/ZTK.ColorTypes.h"

#include <QRgb>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class ICommandFactory;
class IColorDialog;
class IColors;
class IColorsHistory;
class TOVTColorSelector;

// The controls' colour of an engine colour, opaque.
QRgb ToAlphaColor(TColorRGB8 color);
// The engine colour of a control's colour; alpha is dropped.
TColorRGB8 ToColorRGB8(QRgb color);

class TPaletteColorSelector {
public:
  struct TServices {
    std::shared_ptr<IColors> Colors;
    std::shared_ptr<IColorsHistory> ColorsHistory;
    std::shared_ptr<ICommandFactory> CommandFactory;
    std::shared_ptr<IColorDialog> ColorDialog;
  };
  using TTranslate = std::function<QString(const QString& text)>;

  // Handles the selector's events; updateCount is the owning frame's.
  TPaletteColorSelector(TOVTColorSelector& selector, int32_t& updateCount, TServices services, TTranslate translate);

  // The colours and the selected swatch from the service, with the update count raised.
  void UpdateColors();

  void SelectedChanged();
  void SwapClick();
  void ResetClick();
  void ForegroundDblClick() { ShowColorDialog(true); }
  void BackgroundDblClick() { ShowColorDialog(false); }

private:
  // Runs as an action of the command factory, which refuses it while interaction is blocked.
  void ShowColorDialog(bool foreground);

  TOVTColorSelector& FSelector;
  int32_t& FUpdateCount;
  TServices FServices;
  TTranslate FTranslate;
};
