#pragma once
// The colour swatch of a plug-in's dialog, 42 x 22, opaque white at first. A click shows the
// program's colour dialog; each confirmed colour becomes the swatch's and calls the changed
// handler, on the main thread. Without a colour dialog a click does nothing.

#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "ui/controls/OVT.FMX.ColorPanel.h"
#include "ui/dialogs/plugin/PluginFormUnit.WidgetControl.h"

#include <memory>

class TPluginColorPanel final : public TPluginWidgetControl<IPluginColorPanel, TOVTColorPanel> {
public:
  explicit TPluginColorPanel(std::shared_ptr<IColorDialog> colorDialog);
  void SetColor(uint32_t color) override;
  uint32_t GetColor() override;
  void SetSize(QSize size) override;
  void SetChangedHandler(TPluginClickHandler handler) override;

private:
  struct TState {
    std::shared_ptr<IColorDialog> ColorDialog;
    TPluginClickHandler ChangedHandler;
  };
  // What a click does: the colour dialog, then the handler when the user confirmed.
  static void Pick(TOVTColorPanel& panel, const TState& state);

  std::shared_ptr<TState> FState = std::make_shared<TState>();
};
