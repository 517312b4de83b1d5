#pragma once
// Check boxes and radio buttons of a plug-in's dialog. Widget work runs on the main thread, the
// caller waiting; the click handler runs when the state changes: inside the click on the main
// thread, or on the caller's thread once SetChecked has changed the state. Plain radio buttons
// on one form exclude each other.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Controls.h"
#include "ui/dialogs/plugin/PluginFormUnit.WidgetControl.h"

#include <QCheckBox>
#include <QRadioButton>

// What a control's events read; shared with them, so that they never reach a freed adaptor.
struct TPluginCheckState;

template <class TInterface, class TWidget>
class TPluginCheckControl : public TPluginWidgetControl<TInterface, TWidget> {
public:
  TPluginCheckControl();

  void SetCaption(const QString& text) override;
  QString GetCaption() override;
  void SetSize(QSize size) override;
  void SetChecked(bool value) override;
  bool GetChecked() override;
  void SetClickHandler(TPluginClickHandler handler) override;

private:
  using TPluginWidgetControl<TInterface, TWidget>::OnWidget;
  using TPluginWidgetControl<TInterface, TWidget>::FWidget;

  std::shared_ptr<TPluginCheckState> FState;
};

extern template class TPluginCheckControl<IPluginCheckbox, QCheckBox>;
extern template class TPluginCheckControl<IPluginRadioButton, QRadioButton>;

class TPluginCheckbox final : public TPluginCheckControl<IPluginCheckbox, QCheckBox> {};
class TPluginRadioButton final : public TPluginCheckControl<IPluginRadioButton, QRadioButton> {};
