#pragma once
// A speed button of a plug-in's dialog: a 22 x 22 tool button with a caption and a glyph. A
// group index makes it a toggle in one exclusive button group per index on its form; a click
// presses it and never releases it. Widget work runs on the main thread, the caller waiting.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Controls.h"
#include "ui/dialogs/plugin/PluginFormUnit.WidgetControl.h"

#include <QToolButton>

#include <optional>

class TPluginSpeedButton final : public TPluginWidgetControl<IPluginSpeedButton, QToolButton> {
public:
  TPluginSpeedButton();

  void SetCaption(const QString& text) override;
  QString GetCaption() override;
  void SetGroupIndex(int32_t index) override;
  int32_t GetGroupIndex() override;
  void SetPressed(bool value) override;
  bool GetPressed() override;
  void SetGlyph(const QByteArray& picture, const QByteArray& format) override;
  void SetClickHandler(TPluginClickHandler handler) override;

private:
  struct TState {
    TPluginClickHandler ClickHandler;
    std::optional<int32_t> GroupIndex;
  };

  std::shared_ptr<TState> FState = std::make_shared<TState>();
};
