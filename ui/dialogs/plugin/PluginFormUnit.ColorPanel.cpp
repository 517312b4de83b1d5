/*
 * Shows a colour swatch that opens the colour dialog when clicked. The click runs Pick on the
 * shared state, which stores the chosen colour and then calls the changed handler; SetColor only
 * sets the swatch's value.
 */
#include "ui/dialogs/plugin/PluginFormUnit.ColorPanel.h"

#include <QPointer>

namespace {

constexpr int PluginColorPanelWidth = 42;

}  // namespace

TPluginColorPanel::TPluginColorPanel(std::shared_ptr<IColorDialog> colorDialog) {
  FState->ColorDialog = std::move(colorDialog);
  TMainThread::Synchronize([this] {
    auto* panel = new TOVTColorPanel();
    panel->resize(PluginColorPanelWidth, panel->height());
    panel->SetValue(0xFFFFFFFFu);
    const std::shared_ptr<TState> state = FState;
    QPointer<TOVTColorPanel> guarded(panel);
    // Captures the state and a guarded pointer, not this, so a click does not depend on the
    // adaptor still existing.
    panel->OnClick = [state, guarded](QWidget*) {
      if (guarded)
        Pick(*guarded, *state);
    };
    FWidget = panel;
  });
}

void TPluginColorPanel::Pick(TOVTColorPanel& panel, const TState& state) {
  if (!state.ColorDialog)
    return;
  const QRgb value = panel.Value();
  // The initialiser runs blue, green, red.
  TColorRGB8 color{uint8_t(qBlue(value)), uint8_t(qGreen(value)), uint8_t(qRed(value))};
  QPointer<TOVTColorPanel> guarded(&panel);
  // The panel may be destroyed while the dialog is open, so it is checked again even after a
  // confirmed choice.
  if (!state.ColorDialog->Show(QString(), color) || !guarded)
    return;
  guarded->SetValue(qRgba(color.R, color.G, color.B, 255));
  // Read after the dialog closes, so a handler set meanwhile is the one called.
  const TPluginClickHandler handler = state.ChangedHandler;
  if (handler)
    InvokePluginHandler("Failed to invoke changed event handler", handler);
}

void TPluginColorPanel::SetColor(uint32_t color) {
  // Alpha is forced to opaque: 0x00336699 becomes 0xFF336699.
  OnWidget([&](TOVTColorPanel& panel) { panel.SetValue(QRgb(color | 0xFF000000u)); });
}

uint32_t TPluginColorPanel::GetColor() {
  uint32_t color = 0;
  OnWidget([&](TOVTColorPanel& panel) { color = panel.Value(); });
  return color;
}

void TPluginColorPanel::SetSize(QSize size) {
  OnWidget([&](TOVTColorPanel& panel) { panel.resize(size); });
}

void TPluginColorPanel::SetChangedHandler(TPluginClickHandler handler) {
  OnWidget([&](TOVTColorPanel&) { FState->ChangedHandler = std::move(handler); });
}
