#pragma once
// The pen tablet: the device the user chose and the pen's pressure.
// Their ordinals are stored in the program's files: keep the order and append only.

#include "core/contracts/Velmira.Interfaces.Messenger.h"

#include <QString>

#include <cstdint>

enum class TPenTabletActiveDevice : uint8_t { AutoDetect, Wintab, WindowsInk, System };

// The pen end in use.
enum class TPenTabletCursor : uint8_t { Pen, Eraser };

// The pen input interface a device reads.
enum class TPenTabletInterface : uint8_t { Wintab, WindowsInk, System };

class IPenTablet {
public:
  virtual ~IPenTablet() = default;
  // The pen's pressure through the calibration, 0..1; 1 when no tablet is in use.
  virtual float GetPressure() = 0;

  // The rest answers as a machine without a pen does, so that stand-ins need only the pressure.
  // Initialises every device and chooses one by the PenTablet preference.
  virtual void Initialize() {}
  virtual void Release() {}
  // A device was chosen.
  virtual bool IsPresent() { return false; }
  // A device was chosen and the pen is in proximity.
  virtual bool IsActive() { return false; }
  // The last reported pressure while active, otherwise 1.
  virtual float GetRawPressure() { return 1.0f; }
  // The chosen device's description; empty without one.
  virtual QString GetDescription() { return {}; }
  // The chosen device's interface; Wintab without one.
  virtual TPenTabletInterface GetInterface() { return TPenTabletInterface::Wintab; }
};

// What a device reports to the pen tablet service, on the main thread.
class IPenTabletCallback {
public:
  virtual ~IPenTabletCallback() = default;
  // The pen end in use and an identifier of the physical tool (-1 when unknown).
  virtual void ReportCursor(TPenTabletCursor cursor, int32_t ident) = 0;
  // The pen came into range (true) or left it (false).
  virtual void ReportProximity(bool entering) = 0;
  // A new pressure, nominally 0..1.
  virtual void ReportData(float pressure) = 0;
  // A device that was not present when the service chose one has become present.
  virtual void ReportArrival() {}
};

// One pen input interface.
class IPenTabletDevice {
public:
  virtual ~IPenTabletDevice() = default;
  // Prepares the device and keeps the callback.
  virtual void Initialize(IPenTabletCallback* callback) = 0;
  // Gives up every system resource and the callback.
  virtual void Release() = 0;
  // The device's interface is usable on this machine.
  virtual bool IsPresent() = 0;
  // The service chose (true) or dropped (false) this device.
  virtual void SetActive(bool value) = 0;
  virtual TPenTabletInterface GetInterface() = 0;
  // Among present devices of one interface the lowest number wins.
  virtual int32_t GetPriority() = 0;
  virtual QString GetDescription() = 0;
};

// The pen end in use changed (or another pen of the same kind came).
class TPenTabletActiveCursorChangedMessage : public TNotifyMessageOf<TPenTabletCursor> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};
