/*
 * Watches tablet events through a filter on the application and turns them into callback reports.
 * Initialize installs the filter, TabletEvent reports arrival, proximity, cursor and pressure in
 * that order, and LeaveProximity ends the range once. Before SetActive(true), events serve only to
 * detect a tablet.
 */
#include "app/pen/Velmira.PenTablet.System.h"

#include "core/Core.TypesRegistry.h"

#include <QCoreApplication>
#include <QInputDevice>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTabletEvent>

namespace {

bool IsPenDevice(const QInputDevice* device) {
  return device && (device->type() == QInputDevice::DeviceType::Stylus ||
                    device->type() == QInputDevice::DeviceType::Airbrush ||
                    device->type() == QInputDevice::DeviceType::Puck);
}

// The low 32 bits of the tool's serial number; -1 when the system gives none.
int32_t Ident(const QPointingDevice* device) {
  // A missing device or id also gives -1. A serial of 0x100000005 gives 5.
  if (!device || !device->uniqueId().isValid())
    return -1;
  return int32_t(uint32_t(quint64(device->uniqueId().numericId())));
}

} // namespace

TPenTabletSystemDevice::TPenTabletSystemDevice() = default;

TPenTabletSystemDevice::~TPenTabletSystemDevice() { RemoveFilter(); }

void TPenTabletSystemDevice::Initialize(IPenTabletCallback* callback) {
  FCallback = callback;
  FActive = false;
  FInProximity = false;
  // The first pen listed is enough for presence and the name; if none is listed, the first tablet
  // event supplies both.
  for (const QInputDevice* device : QInputDevice::devices())
    if (IsPenDevice(device)) {
      FTabletSeen = true;
      FDeviceName = device->name();
      break;
    }
  // FFiltering keeps a repeated Initialize from installing the filter again, and without an
  // application object there is nothing to install it on.
  if (!FFiltering && QCoreApplication::instance()) {
    QCoreApplication::instance()->installEventFilter(this);
    FFiltering = true;
  }
}

// Drops the range without reporting it, since the callback is cleared first. FTabletSeen stays, so
// the device still counts as present.
void TPenTabletSystemDevice::Release() {
  RemoveFilter();
  FCallback = nullptr;
  FActive = false;
  FInProximity = false;
}

void TPenTabletSystemDevice::RemoveFilter() {
  // The application may already be gone at shut-down; the flag is cleared all the same.
  if (FFiltering && QCoreApplication::instance())
    QCoreApplication::instance()->removeEventFilter(this);
  FFiltering = false;
}

bool TPenTabletSystemDevice::IsPresent() { return FTabletSeen; }

// Ends the range while switching off, because an inactive device ignores the pen's own leave event
// and the service would go on believing the pen is near.
void TPenTabletSystemDevice::SetActive(bool value) {
  if (!value)
    LeaveProximity();
  FActive = value;
}

QString TPenTabletSystemDevice::GetDescription() {
  return QStringLiteral("System (Name: %1, Pressure: 0-1)").arg(FDeviceName);
}

bool TPenTabletSystemDevice::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
  case QEvent::TabletEnterProximity:
  case QEvent::TabletLeaveProximity:
  case QEvent::TabletPress:
  case QEvent::TabletMove:
  case QEvent::TabletRelease: TabletEvent(*static_cast<QTabletEvent*>(event)); break;
  case QEvent::MouseButtonPress:
  case QEvent::MouseMove: {
    // A real mouse moving while the pen seems in range means the pen went away without
    // saying so (unplugged, driver gone): its last pressure must not stick to the mouse.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Mouse events made from the pen do not count: they are either marked as synthesized or come
    // from a pen device.
    if (FInProximity && mouse->source() == Qt::MouseEventNotSynthesized && !IsPenDevice(mouse->device()))
      LeaveProximity();
    break;
  }
  default: break;
  }
  // The base class answers false, so the event goes on to its receiver.
  return QObject::eventFilter(watched, event);
}

void TPenTabletSystemDevice::TabletEvent(const QTabletEvent& event) {
  if (!FTabletSeen) {
    if (event.pointingDevice())
      FDeviceName = event.pointingDevice()->name();
    // Set before ReportArrival, so that IsPresent already answers true if the service asks during
    // the call.
    FTabletSeen = true;
    // The service may take this device now, and then this very event counts.
    if (FCallback)
      FCallback->ReportArrival();
  }
  // Tested after the arrival report, which may have led to SetActive(true).
  if (!FActive || !FCallback)
    return;
  if (event.type() == QEvent::TabletLeaveProximity) {
    LeaveProximity();
    return;
  }
  // Not every system announces proximity: the first event of a pen brings it into range.
  if (!FInProximity) {
    FInProximity = true;
    FCallback->ReportProximity(true);
  }
  const QPointingDevice* device = event.pointingDevice();
  const bool eraser = device && device->pointerType() == QPointingDevice::PointerType::Eraser;
  // The cursor is reported before the pressure, so the data that follows belongs to the right pen
  // end. Without a device it is a pen with ident -1.
  FCallback->ReportCursor(eraser ? TPenTabletCursor::Eraser : TPenTabletCursor::Pen, Ident(device));
  // Entering the range is no contact yet, so it carries no pressure.
  if (event.type() != QEvent::TabletEnterProximity)
    FCallback->ReportData(float(event.pressure()));
}

// Does nothing outside the range, so a leave event after a mouse move has ended it is not reported
// twice.
void TPenTabletSystemDevice::LeaveProximity() {
  if (!FInProximity)
    return;
  FInProximity = false;
  if (FCallback)
    FCallback->ReportProximity(false);
}

void RegisterPenTabletSystemTypes() {
  TTypesRegistry::Add<IPenTabletDevice, TPenTabletSystemDevice>(QStringLiteral("TPenTabletSystemDevice")).AsSingleton();
}
