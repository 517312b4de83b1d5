#pragma once
// A label of a plug-in's dialog: text at the top, 65 wide at first and then as wide as its text
// once on the form, until a size is set or automatic size chosen; transparent unless told
// otherwise. Widget work runs on the main thread, the caller waiting.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Controls.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/dialogs/plugin/PluginFormUnit.WidgetControl.h"

class TPluginLabel final : public TPluginWidgetControl<IPluginLabel, TOVTLabel> {
public:
  TPluginLabel();

  void SetCaption(const QString& text) override;
  QString GetCaption() override;
  void SetSize(QSize size) override;
  void SetFontColor(uint32_t color) override;
  void SetFontSize(int32_t size) override;
  void SetFontStyles(uint8_t styles) override;
  uint8_t GetFontStyles() override;
  void SetAutoSize(bool value) override;
  void SetWordWrap(bool value) override;
  void SetAlignment(Qt::Alignment alignment) override;
  void SetTransparent(bool value) override;

private:
  struct TState {
    bool AutoSize = false;
  };

  std::shared_ptr<TState> FState = std::make_shared<TState>();
};
