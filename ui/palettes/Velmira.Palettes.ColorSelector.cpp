/*
 * Connects a colour selector control to the colours service in both directions. UpdateColors
 * copies the service's state into the control, and the control's callbacks turn clicks into
 * service calls. Both raise the owning frame's update count, and swap, reset and the dialog do
 * nothing when it is already raised.
 */
#include "ui/palettes/Velmira.Palettes.ColorSelector.h"

#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.ColorsHistory.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "ui/controls/OVT.FMX.ColorSelector.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"

QRgb ToAlphaColor(TColorRGB8 color) { return qRgba(color.R, color.G, color.B, 255); }

TColorRGB8 ToColorRGB8(QRgb color) { return TColorRGB8{uint8_t(qBlue(color)), uint8_t(qGreen(color)), uint8_t(qRed(color))}; }

TPaletteColorSelector::TPaletteColorSelector(TOVTColorSelector& selector, int32_t& updateCount, TServices services,
                                             TTranslate translate)
    : FSelector(selector), FUpdateCount(updateCount), FServices(std::move(services)), FTranslate(std::move(translate)) {
  FSelector.SetOptions(AllColorSelectorOptions);
  // The callbacks capture this, so the handler must stay at one address and exist for as long as
  // the control can raise events.
  FSelector.OnSelectedChanged = [this](QWidget*) { SelectedChanged(); };
  FSelector.OnSwapClick = [this](QWidget*) { SwapClick(); };
  FSelector.OnResetClick = [this](QWidget*) { ResetClick(); };
  FSelector.OnForegroundDblClick = [this](QWidget*) { ForegroundDblClick(); };
  FSelector.OnBackgroundDblClick = [this](QWidget*) { BackgroundDblClick(); };
}

void TPaletteColorSelector::UpdateColors() {
  TUpdateGuard guard(FUpdateCount);
  // Dereferenced without a test: the owner has to supply a colours service.
  IColors& colors = *FServices.Colors;
  FSelector.SetForegroundColor(ToAlphaColor(colors.GetForegroundColor()));
  FSelector.SetBackgroundColor(ToAlphaColor(colors.GetBackgroundColor()));
  FSelector.SetSelected(colors.GetActive() == TActiveColor::Foreground ? TOVTColorSelectorSelected::Foreground
                                                                      : TOVTColorSelectorSelected::Background);
}

void TPaletteColorSelector::SelectedChanged() {
  // Runs whatever the count: the swatch the user picked is already shown as selected.
  TUpdateGuard guard(FUpdateCount);
  // If setting the control in UpdateColors raises this event, it only hands back the value just
  // read from the service.
  FServices.Colors->SetActive(FSelector.Selected() == TOVTColorSelectorSelected::Foreground ? TActiveColor::Foreground
                                                                                          : TActiveColor::Background);
}

void TPaletteColorSelector::SwapClick() {
  if (FUpdateCount != 0)
    return;
  TUpdateGuard guard(FUpdateCount);
  FServices.Colors->SwapColors();
  // Read after the swap, so the history gets the colour that has become active: with red in front,
  // blue behind and the foreground active, blue is added.
  FServices.ColorsHistory->AddItem(FServices.Colors->GetActiveColor());
}

void TPaletteColorSelector::ResetClick() {
  if (FUpdateCount != 0)
    return;
  TUpdateGuard guard(FUpdateCount);
  FServices.Colors->DefaultColors();
}

void TPaletteColorSelector::ShowColorDialog(bool foreground) {
  if (FUpdateCount != 0)
    return;
  TUpdateGuard guard(FUpdateCount);
  FServices.CommandFactory->Execute(false, [this, foreground] {
    IColors& colors = *FServices.Colors;
    // Passed to the dialog as the starting colour and read back afterwards as the choice. When
    // Show returns false, neither the service nor the history is touched.
    TColorRGB8 color = foreground ? colors.GetForegroundColor() : colors.GetBackgroundColor();
    const QString caption = FTranslate(foreground ? QStringLiteral("Select foreground color:")
                                                  : QStringLiteral("Select background color:"));
    if (!FServices.ColorDialog->Show(caption, color))
      return;
    if (foreground)
      colors.SetForegroundColor(color);
    else
      colors.SetBackgroundColor(color);
    FServices.ColorsHistory->AddItem(color);
  });
}
