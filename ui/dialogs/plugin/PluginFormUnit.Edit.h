#pragma once
// A single-line edit of a plug-in's dialog, 82 wide. The changed handler runs when a changed
// text is committed: on Enter or when the field loses focus (main thread, inside the event), and
// once a SetText has replaced the text with another (on the caller's thread). The input modes
// filter typed characters only. Widget work runs on the main thread, the caller waiting.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Controls.h"
#include "ui/dialogs/plugin/PluginFormUnit.WidgetControl.h"

#include <QLineEdit>

class TPluginEdit final : public TPluginWidgetControl<IPluginEdit, QLineEdit> {
public:
  TPluginEdit();

  void SetText(const QString& text) override;
  QString GetText() override;
  void SetReadOnly(bool value) override;
  void SetChangedHandler(TPluginClickHandler handler) override;
  void SetPopupMenu(const std::shared_ptr<IPluginPopupMenu>& menu) override;
  void SetPasswordChar(const QString& mask) override;
  void SetInputMode(TPluginInputMode mode) override;
  void SetMaxLength(int32_t length) override;

  // Whether the mode lets the typed character through.
  static bool Admits(TPluginInputMode mode, char16_t typed);

private:
  struct TState {
    TPluginClickHandler ChangedHandler;
    // The text last committed, against which a commit tells a change.
    QString Committed;
    TPluginInputMode Mode = TPluginInputMode::Default;
  };

  std::shared_ptr<TState> FState = std::make_shared<TState>();
};
