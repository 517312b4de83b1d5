#pragma once
// Our own pen device over the tablet events of the windowing system: an application event
// filter that reports proximity, the pen end and pressure. It never accepts a tablet event, so
// Qt still makes the mouse events the tools run on.

#include "core/contracts/Velmira.Interfaces.PenTablet.h"

#include <QObject>

class QTabletEvent;

class TPenTabletSystemDevice : public QObject, public IPenTabletDevice {
public:
  TPenTabletSystemDevice();
  ~TPenTabletSystemDevice() override;

  // Installs the filter on the application; present when a stylus is listed or a tablet
  // event came.
  void Initialize(IPenTabletCallback* callback) override;
  void Release() override;
  bool IsPresent() override;
  void SetActive(bool value) override;
  TPenTabletInterface GetInterface() override { return TPenTabletInterface::System; }
  int32_t GetPriority() override { return 100; }
  // "System (Name: %s, Pressure: 0-1)".
  QString GetDescription() override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void TabletEvent(const QTabletEvent& event);
  void LeaveProximity();
  void RemoveFilter();

  IPenTabletCallback* FCallback = nullptr;
  bool FFiltering = false;
  bool FTabletSeen = false;
  bool FActive = false;
  bool FInProximity = false;
  QString FDeviceName;
};

void RegisterPenTabletSystemTypes();
