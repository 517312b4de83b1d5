/*
 * Chooses one pen device and merges its callback reports into the state that the getters answer
 * from. Initialize prepares the devices before ReportArrival picks one by preference and activates
 * it; the device then reports proximity, pressure and pen end back to this object. Activity and
 * pressure are atomics, so each can be read while a report is being stored. Release returns the
 * service to its unchosen state.
 */
#include "app/pen/Velmira.PenTablet.h"

#include "core/Core.Common.h"
#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"
#include "ui/dialogs/preferences/Velmira.PreferencesPages.h"

#include <array>

TPenTablet::TPenTablet(TDevices devices, std::shared_ptr<IMessenger> messenger,
                       std::shared_ptr<IPenCalibration> penCalibration, std::shared_ptr<IPreferences> preferences)
    : FDevices(std::move(devices)), FMessenger(std::move(messenger)), FPenCalibration(std::move(penCalibration)),
      FPreferences(std::move(preferences)) {}

void TPenTablet::Initialize() {
  for (const auto& device : FDevices)
    device->Initialize(this);
  // Set only after the loop, so an arrival reported during a device's Initialize cannot choose
  // among devices that are not all prepared.
  FInitialized = true;
  ReportArrival();
}

void TPenTablet::Release() {
  if (FActiveDevice)
    FActiveDevice->SetActive(false);
  FActiveDevice = nullptr;
  // Cleared before the devices are released, so an arrival reported meanwhile chooses nothing.
  FInitialized = false;
  FActive = false;
  for (const auto& device : FDevices)
    device->Release();
}

std::shared_ptr<IPenTabletDevice> TPenTablet::BestDevice(TPenTabletInterface kind) const {
  std::shared_ptr<IPenTabletDevice> best;
  for (const auto& device : FDevices) {
    if (device->GetInterface() != kind || !device->IsPresent())
      continue;
    // The lower number wins, and a tie keeps the earlier device: of two with priority 100, the
    // first in FDevices stays.
    if (!best || device->GetPriority() < best->GetPriority())
      best = device;
  }
  return best;
}

std::shared_ptr<IPenTabletDevice> TPenTablet::ChooseDevice() const {
  const TVariantValue value = FPreferences->GetValue(TPreferencesEntry::PenTablet);
  // A value that names no device detects one, as the preferences page shows it.
  switch (ValueAsPenTabletActiveDevice(value)) {
  case TPenTabletActiveDevice::AutoDetect:
    // The order of this list decides first; priorities are compared only within one interface.
    for (TPenTabletInterface kind :
         {TPenTabletInterface::Wintab, TPenTabletInterface::WindowsInk, TPenTabletInterface::System})
      if (auto device = BestDevice(kind))
        return device;
    return nullptr;
  // A named interface has no fallback: if none of its devices is present, the result is null even
  // when another interface has one.
  case TPenTabletActiveDevice::Wintab: return BestDevice(TPenTabletInterface::Wintab);
  case TPenTabletActiveDevice::WindowsInk: return BestDevice(TPenTabletInterface::WindowsInk);
  case TPenTabletActiveDevice::System: return BestDevice(TPenTabletInterface::System);
  }
  return nullptr;
}

bool TPenTablet::IsPresent() { return FActiveDevice != nullptr; }

bool TPenTablet::IsActive() { return FActiveDevice && FActive; }

// Calibration is also applied to the 1.0 that GetRawPressure gives while no pen is active.
float TPenTablet::GetPressure() { return FPenCalibration->GetPressure(GetRawPressure()); }

float TPenTablet::GetRawPressure() { return IsActive() ? FPressure.load() : 1.0f; }

QString TPenTablet::GetDescription() { return FActiveDevice ? FActiveDevice->GetDescription() : QString(); }

TPenTabletInterface TPenTablet::GetInterface() {
  // Wintab is also the answer when no device was chosen; IsPresent tells the two cases apart.
  return FActiveDevice ? FActiveDevice->GetInterface() : TPenTabletInterface::Wintab;
}

void TPenTablet::ReportCursor(TPenTabletCursor cursor, int32_t ident) {
  if (FCursor == std::pair{cursor, ident})
    return;
  // Stored before the message goes out, so a repeated report made by a receiver ends at the check
  // above.
  FCursor = {cursor, ident};
  FMessenger->SendMessage(this, TPenTabletActiveCursorChangedMessage(cursor));
}

void TPenTablet::ReportProximity(bool entering) {
  FActive = entering;
  // Drops the pressure of the previous contact, which would otherwise be read until the first new
  // report.
  FPressure = 1.0f;
  if (entering)
    FFPUExceptions.MaskFPUExceptions();
  else
    FFPUExceptions.RestoreFPUExceptions();
}

void TPenTablet::ReportData(float pressure) { FPressure.exchange(ClampSingle(pressure, 0.0f, 1.0f)); }

void TPenTablet::ReportArrival() {
  // Release clears FActiveDevice, so the next Initialize passes this check and reads the
  // preference afresh.
  if (!FInitialized || FActiveDevice)
    return;
  FActiveDevice = ChooseDevice();
  if (FActiveDevice)
    FActiveDevice->SetActive(true);
}

void RegisterPenTabletTypes() { TTypesRegistry::Add<IPenTablet, TPenTablet>().AsSingleton(); }
