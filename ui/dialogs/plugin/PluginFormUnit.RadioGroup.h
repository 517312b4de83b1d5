#pragma once
// A radio group of a plug-in's dialog: a captioned frame, 185 x 105, whose options stand one
// under another at x 8, the first at y 18, each the frame's width less 16 wide, spread over its
// height less 26. The options of one group exclude each other only, and a checked one stays
// checked until another is chosen. Widget work runs on the main thread, the caller waiting.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Controls.h"
#include "ui/dialogs/plugin/PluginFormUnit.WidgetControl.h"

#include <QGroupBox>
#include <QRadioButton>

#include <vector>

class TPluginRadioGroup final : public TPluginWidgetControl<IPluginRadioGroup, QGroupBox> {
public:
  TPluginRadioGroup();

  void SetCaption(const QString& text) override;
  QString GetCaption() override;
  void SetSize(QSize size) override;
  void SetItemIndex(int32_t index) override;
  int32_t GetItemIndex() override;
  void AddItem(const QString& text) override;
  void SetClickHandler(TPluginClickHandler handler) override;
  void SetPopupMenu(const std::shared_ptr<IPluginPopupMenu>& menu) override;

  // The option buttons in order; main thread.
  std::vector<QRadioButton*> Options() const;

private:
  struct TState {
    TPluginClickHandler ClickHandler;
  };
  static void Layout(QGroupBox& box);

  std::shared_ptr<TState> FState = std::make_shared<TState>();
};
