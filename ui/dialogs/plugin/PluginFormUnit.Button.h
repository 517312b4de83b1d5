#pragma once
// A push button of a plug-in's dialog, 88 x 22. A click calls the click handler and, with a
// modal result, ends the shown form with it; key presses and releases on the focused button
// reach the key handler. Widget work runs on the main thread, the caller waiting.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Controls.h"

#include <QPointer>
#include <QPushButton>

class TPluginButton : public IPluginButton {
public:
  TPluginButton();
  ~TPluginButton() override;

  QObject* AsObject() override;
  void Release() override;
  void SetCaption(const QString& text) override;
  QString GetCaption() override;
  void SetModalResult(TPluginModalResult result) override;
  void SetLocation(QPoint point) override;
  QPoint GetLocation() override;
  void SetSize(QSize size) override;
  QSize GetSize() override;
  void SetEnabled(bool value) override;
  bool GetEnabled() override;
  void SetVisible(bool value) override;
  bool GetVisible() override;
  void SetClickHandler(TPluginClickHandler handler) override;
  void SetKeyHandler(TPluginKeyHandler handler) override;

  QPushButton* Button() const { return FButton.data(); }

private:
  // What the button's events read; shared with them, so that they never reach a freed adaptor.
  struct TState {
    TPluginModalResult ModalResult = TPluginModalResult::None;
    TPluginClickHandler ClickHandler;
    TPluginKeyHandler KeyHandler;
  };

  template <class TWork>
  void OnButton(TWork&& work);
  static void Clicked(QPushButton* button, const TState& state);

  QPointer<QPushButton> FButton;
  std::shared_ptr<TState> FState = std::make_shared<TState>();
};
