#pragma once
// What the value controls of a plug-in's dialog share (sliders, number fields): widget work on
// the main thread, the caller waiting; the changed handler inside the user's input on the main
// thread, and on the caller's thread once a setter of the adaptor has changed the value.

#include "core/Core.MainThread.h"
#include "core/base/Core.Exception.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Controls.h"
#include "ui/dialogs/plugin/PluginFormUnit.h"

#include <QPointer>

#include <memory>

// What a control's events read; shared with them, so that they never reach a freed adaptor.
struct TPluginValueState {
  TPluginClickHandler ChangedHandler;
  // Set while the adaptor changes the widget: its events then call nothing.
  bool Quiet = false;
  // The plain track bar's range and continuous value.
  double Min = 0, Max = 100, Value = 0;
};

// Calls the changed handler for an event of the widget, unless the adaptor is changing it.
void PluginValueChanged(const TPluginValueState& state);

template <class TInterface, class TWidget>
class TPluginValueControl : public TInterface {
public:
  QObject* AsObject() override;
  void Release() override;
  void SetLocation(QPoint point) override;
  QPoint GetLocation() override;
  void SetSize(QSize size) override;
  QSize GetSize() override;
  void SetEnabled(bool value) override;
  bool GetEnabled() override;
  void SetVisible(bool value) override;
  bool GetVisible() override;
  void SetChangedHandler(TPluginClickHandler handler) override;

  TWidget* Widget() const { return FWidget.data(); }

protected:
  TPluginValueControl();
  ~TPluginValueControl() override;
  template <class TWork>
  void OnWidget(TWork&& work);
  // Runs `change` on the widget with its events quiet; the handler runs afterwards, here, when
  // `value` read a different number after it.
  template <class TChange, class TValue>
  void Change(TChange&& change, TValue&& value);

  QPointer<TWidget> FWidget;
  std::shared_ptr<TPluginValueState> FState;
};

template <class TInterface, class TWidget>
template <class TWork>
void TPluginValueControl<TInterface, TWidget>::OnWidget(TWork&& work) {
  TMainThread::Synchronize([&] {
    TWidget* widget = FWidget.data();
    if (!widget)
      throw EVelmiraError(QStringLiteral("The control is gone"));
    work(*widget);
  });
}

template <class TInterface, class TWidget>
template <class TChange, class TValue>
void TPluginValueControl<TInterface, TWidget>::Change(TChange&& change, TValue&& value) {
  TPluginClickHandler handler;
  OnWidget([&](TWidget& w) {
    const auto before = value(w);
    FState->Quiet = true;
    try {
      change(w);
    } catch (...) {
      FState->Quiet = false;
      throw;
    }
    FState->Quiet = false;
    if (value(w) != before)
      handler = FState->ChangedHandler;
  });
  if (handler)
    InvokePluginHandler("Failed to invoke changed event handler", handler);
}

template <class TInterface, class TWidget>
TPluginValueControl<TInterface, TWidget>::TPluginValueControl()
    : FState(std::make_shared<TPluginValueState>()) {}


// Never waits: the last reference may go on any thread.
template <class TInterface, class TWidget>
TPluginValueControl<TInterface, TWidget>::~TPluginValueControl() {
  DeletePluginWidget(FWidget.data());
}

template <class TInterface, class TWidget>
QObject* TPluginValueControl<TInterface, TWidget>::AsObject() {
  QObject* object = nullptr;
  TMainThread::Synchronize([&] { object = FWidget.data(); });
  return object;
}

template <class TInterface, class TWidget>
void TPluginValueControl<TInterface, TWidget>::Release() {
  QPointer<TWidget> widget;
  widget.swap(FWidget);
  if (!widget)
    return;
  TMainThread::Synchronize([&] {
    if (widget)
      widget->deleteLater();
  });
}

template <class TInterface, class TWidget>
void TPluginValueControl<TInterface, TWidget>::SetLocation(QPoint point) {
  OnWidget([&](TWidget& w) { w.move(point); });
}

template <class TInterface, class TWidget>
QPoint TPluginValueControl<TInterface, TWidget>::GetLocation() {
  QPoint at;
  OnWidget([&](TWidget& w) { at = w.pos(); });
  return at;
}

template <class TInterface, class TWidget>
void TPluginValueControl<TInterface, TWidget>::SetSize(QSize size) {
  OnWidget([&](TWidget& w) { w.resize(size); });
}

template <class TInterface, class TWidget>
QSize TPluginValueControl<TInterface, TWidget>::GetSize() {
  QSize size;
  OnWidget([&](TWidget& w) { size = w.size(); });
  return size;
}

template <class TInterface, class TWidget>
void TPluginValueControl<TInterface, TWidget>::SetEnabled(bool value) {
  OnWidget([&](TWidget& w) { w.setEnabled(value); });
}

template <class TInterface, class TWidget>
bool TPluginValueControl<TInterface, TWidget>::GetEnabled() {
  bool value = false;
  OnWidget([&](TWidget& w) { value = w.isEnabled(); });
  return value;
}

template <class TInterface, class TWidget>
void TPluginValueControl<TInterface, TWidget>::SetVisible(bool value) {
  OnWidget([&](TWidget& w) { w.setVisible(value); });
}

template <class TInterface, class TWidget>
bool TPluginValueControl<TInterface, TWidget>::GetVisible() {
  bool value = false;
  OnWidget([&](TWidget& w) { value = !w.isHidden(); });
  return value;
}

template <class TInterface, class TWidget>
void TPluginValueControl<TInterface, TWidget>::SetChangedHandler(TPluginClickHandler handler) {
  OnWidget([&](TWidget&) { FState->ChangedHandler = std::move(handler); });
}
