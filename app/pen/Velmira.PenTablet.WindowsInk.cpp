/*
 * Ties the pen listener to the life of the main window. Initialize decides whether the device is
 * present, SetActive arms it, and the main form's initialized and releasing messages then start
 * and stop the listener. Those messages are ignored while the device is inactive, so
 * SetActive(true) has to come before the main form announces its initialisation.
 */
#include "app/pen/Velmira.PenTablet.WindowsInk.h"

#include "app/environment/Velmira.MainFormMessages.h"
#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"

bool WindowsInkAvailable(uint32_t major, uint32_t minor, int32_t digitizer) {
  // Version 6.2 passes the first test and 10.0 the second, although its minor number is 0; 6.1
  // fails both.
  const bool pointerInput = (major > 5 && minor > 1) || major > 6;
  // A metric of 0x84 is ready with an integrated pen; 0x80 alone is ready but has no pen bit and
  // fails.
  const bool ready = (digitizer & 0x80) != 0 && (digitizer & (0x04 | 0x08)) != 0;
  return pointerInput && ready;
}

TPenTabletWindowsInkDevice::TPenTabletWindowsInkDevice(std::shared_ptr<IMessenger> messenger,
                                                       std::shared_ptr<IMainForm> mainForm)
    : TPenTabletWindowsInkDevice(std::move(messenger), std::move(mainForm), TWindowsInkPlatform{}) {}

// FPlatform is declared before FListener, so it is already filled when the listener is built from
// its Pointers.
TPenTabletWindowsInkDevice::TPenTabletWindowsInkDevice(std::shared_ptr<IMessenger> messenger,
                                                       std::shared_ptr<IMainForm> mainForm,
                                                       TWindowsInkPlatform platform)
    : FPlatform(std::move(platform)), FListener(std::make_unique<TWindowsInkListener>(FPlatform.Pointers)),
      FMessenger(std::move(messenger)), FMainForm(std::move(mainForm)) {
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) {
                      // The subscription lasts as long as the object, chosen or not, so the
                      // handler itself must check that this device is the active one.
                      if (!FActive)
                        return;
                      if (dynamic_cast<const TMainFormInitializedMessage*>(&message)) {
                        TMainThread::Synchronize([this] {
                          // Without a form or a window handle the listener stays stopped.
                          if (const uint64_t handle = FMainForm ? FMainForm->GetHandle() : 0)
                            FListener->Start(handle, FCallback);
                        });
                      } else if (dynamic_cast<const TMainFormReleasingMessage*>(&message)) {
                        TMainThread::Synchronize([this] { FListener->Stop(); });
                      }
                    },
                    {MessageClassOf<TMainFormInitializedMessage>(), MessageClassOf<TMainFormReleasingMessage>()});
}

TPenTabletWindowsInkDevice::~TPenTabletWindowsInkDevice() {
  FListener->Stop();
  // The handler captures this, so the subscription must end before the members it uses are
  // destroyed.
  UnsubscribeMessages(FMessageSubscriptions, *FMessenger);
}

void TPenTabletWindowsInkDevice::Initialize(IPenTabletCallback* callback) {
  FCallback = callback;
  uint32_t major = 0, minor = 0;
  // The tests run left to right: if the version cannot be read or there is no digitizer function,
  // the device is absent and the digitizer is not queried.
  FPresent = FPlatform.GetVersion && FPlatform.GetVersion(major, minor) && FPlatform.GetDigitizer &&
             WindowsInkAvailable(major, minor, FPlatform.GetDigitizer());
  FActive = false;
}

void TPenTabletWindowsInkDevice::Release() {
  // The listener holds its own copy of the callback pointer, so clearing FCallback alone would not
  // end its reports.
  TMainThread::Synchronize([this] { FListener->Stop(); });
  FCallback = nullptr;
  FPresent = false;
  FActive = false;
}

bool TPenTabletWindowsInkDevice::IsPresent() {
  TLog<TPenTabletWindowsInkDevice>::Info("IsPresent: %s", FPresent ? QStringLiteral("True") : QStringLiteral("False"));
  return FPresent;
}

void TPenTabletWindowsInkDevice::SetActive(bool value) {
  TLog<TPenTabletWindowsInkDevice>::Info("SetActive: %s", value ? QStringLiteral("True") : QStringLiteral("False"));
  // Only the flag changes here; the listener starts with a later initialized message of the main
  // form.
  FActive = value;
}

QString TPenTabletWindowsInkDevice::GetDescription() {
  return QStringLiteral("Windows Ink (Pressure: 0-%1)").arg(1024);
}

void RegisterPenTabletWindowsInkTypes() {
  // Registration under IPenTabletDevice lets TPenTablet receive this device in its injected device
  // list.
  TTypesRegistry::Add<IPenTabletDevice, TPenTabletWindowsInkDevice>(QStringLiteral("TPenTabletWindowsInkDevice"))
      .AsSingleton();
}
