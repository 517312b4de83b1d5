#pragma once
// Widget tests that a change lays nothing out again: the requests to lay a widget out that
// reach the widgets of one window, recorded while the log lives.

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

#include <string>

class TLayoutRequestLog : public QObject {
public:
  explicit TLayoutRequestLog(const QWidget* window) : FWindow(window) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  // The widgets asked, by object name (by class name without one), in order; "" for none.
  std::string Widgets() const { return FWidgets.join(u',').toStdString(); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LayoutRequest && watched->isWidgetType() &&
        static_cast<const QWidget*>(watched)->window() == FWindow)
      FWidgets.append(watched->objectName().isEmpty() ? QString::fromLatin1(watched->metaObject()->className())
                                                      : watched->objectName());
    return false;
  }

private:
  const QWidget* FWindow;
  QStringList FWidgets;
};
