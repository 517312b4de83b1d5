#pragma once
// What the adaptors of a plug-in dialog's controls share: the widget, made and changed on the
// main thread with the caller waiting, and the operations every kind has on it.

#include "core/Core.MainThread.h"
#include "core/base/Core.Exception.h"
#include "ui/dialogs/plugin/PluginFormUnit.h"

#include <QPoint>
#include <QPointer>
#include <QSize>

template <class TInterface, class TWidget>
class TPluginWidgetControl : public TInterface {
public:
  QObject* AsObject() override {
    QObject* object = nullptr;
    TMainThread::Synchronize([&] { object = FWidget.data(); });
    return object;
  }
  void Release() override {
    QPointer<TWidget> widget;
    widget.swap(FWidget);
    if (!widget)
      return;
    TMainThread::Synchronize([&] {
      if (widget)
        widget->deleteLater();
    });
  }
  void SetLocation(QPoint point) override {
    OnWidget([&](TWidget& w) { w.move(point); });
  }
  QPoint GetLocation() override {
    QPoint at;
    OnWidget([&](TWidget& w) { at = w.pos(); });
    return at;
  }
  void SetSize(QSize size) override {
    OnWidget([&](TWidget& w) { w.resize(size); });
  }
  QSize GetSize() override {
    QSize size;
    OnWidget([&](TWidget& w) { size = w.size(); });
    return size;
  }
  void SetEnabled(bool value) override {
    OnWidget([&](TWidget& w) { w.setEnabled(value); });
  }
  bool GetEnabled() override {
    bool value = false;
    OnWidget([&](TWidget& w) { value = w.isEnabled(); });
    return value;
  }
  void SetVisible(bool value) override {
    OnWidget([&](TWidget& w) { w.setVisible(value); });
  }
  bool GetVisible() override {
    bool value = false;
    OnWidget([&](TWidget& w) { value = !w.isHidden(); });
    return value;
  }

  TWidget* Widget() const { return FWidget.data(); }

protected:
  TPluginWidgetControl() = default;
  // Never waits: the last reference may go on any thread.
  ~TPluginWidgetControl() override { DeletePluginWidget(FWidget.data()); }

  // Runs `work` on the widget on the main thread; raises once the widget is gone.
  template <class TWork>
  void OnWidget(TWork&& work) {
    TMainThread::Synchronize([&] {
      TWidget* widget = FWidget.data();
      if (!widget)
        throw EVelmiraError(QStringLiteral("The control is gone"));
      work(*widget);
    });
  }

  QPointer<TWidget> FWidget;
};
