#pragma once
// The pen tablet for tests that send Qt tablet events: it watches the application's events and
// answers the pressure of the last tablet event, 1 until one came. Construct it on the main
// thread after the QApplication; the stroke thread may read the pressure.

#include "core/contracts/Velmira.Interfaces.PenTablet.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTabletEvent>

#include <atomic>

class TStandInQtPenTablet : public QObject, public IPenTablet {
public:
  TStandInQtPenTablet() { QCoreApplication::instance()->installEventFilter(this); }
  ~TStandInQtPenTablet() override { QCoreApplication::instance()->removeEventFilter(this); }

  float GetPressure() override { return FPressure.load(); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
      FPressure = float(static_cast<QTabletEvent*>(event)->pressure());
      break;
    default:
      break;
    }
    return QObject::eventFilter(watched, event);
  }

private:
  std::atomic<float> FPressure{1.0f};
};
