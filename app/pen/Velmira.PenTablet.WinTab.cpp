/*
 * Reads pen data from a WinTab driver through a message window of its own. Initialize loads the
 * library and tests the driver; the main form's messages then open and close the context.
 * HandleMessage receives the window messages, and DispatchMessage turns them into proximity,
 * pressure and cursor reports for the callback. FMessageHwnd being nonzero marks an open window,
 * on which OpenContext and CloseContext both rely.
 */
#include "app/pen/Velmira.PenTablet.WinTab.h"

#include "app/environment/Velmira.MainFormMessages.h"
#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"

#include <QByteArray>

#include <array>
#include <cstring>

namespace {

// Puts four bytes together with the lowest first, whatever the machine's own order: 00 02 00 00
// gives 512.
int32_t PacketField(const std::array<uint8_t, WinTabPacketSize>& packet, uint32_t offset) {
  uint32_t value = 0;
  for (uint32_t i = 0; i < 4; ++i)
    value |= uint32_t(packet[offset + i]) << (8 * i);
  return int32_t(value);
}

QString TrueFalse(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

} // namespace

TPenTabletWinTabDevice::TPenTabletWinTabDevice(std::shared_ptr<IMessenger> messenger)
    : TPenTabletWinTabDevice(std::move(messenger), TWinTabPlatform{}) {}

TPenTabletWinTabDevice::TPenTabletWinTabDevice(std::shared_ptr<IMessenger> messenger, TWinTabPlatform platform)
    : FPlatform(std::move(platform)), FMessenger(std::move(messenger)) {
  FWinTabApi.FLoader = FPlatform.Load;
  FWinTabApi.FUnloader = FPlatform.Unload;
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) {
                      // Only the active device opens a context.
                      if (!FActive)
                        return;
                      if (dynamic_cast<const TMainFormInitializedMessage*>(&message))
                        OpenContext();
                      else if (dynamic_cast<const TMainFormReleasingMessage*>(&message))
                        CloseContext();
                    },
                    {MessageClassOf<TMainFormInitializedMessage>(), MessageClassOf<TMainFormReleasingMessage>()});
}

// The context goes first, because CloseContext needs the library's WTClose. The subscription
// captures this, so it must end before the object does.
TPenTabletWinTabDevice::~TPenTabletWinTabDevice() {
  CloseContext();
  FWinTabApi.Release();
  UnsubscribeMessages(FMessageSubscriptions, *FMessenger);
}

// Loads the library and tests it, but opens nothing; the context waits for the main form's
// message.
void TPenTabletWinTabDevice::Initialize(IPenTabletCallback* callback) {
  FWinTabApi.Initialize();
  FCallback = callback;
  // A working driver answers the size of its largest item for category 0.
  FPresent = FWinTabApi.IsAvailable() && FWinTabApi.FFunctions.WTInfo(0, 0, nullptr) != 0;
  FActive = false;
}

void TPenTabletWinTabDevice::Release() {
  // Must precede FWinTabApi.Release, which empties the entry points.
  CloseContext();
  FPresent = false;
  FActive = false;
  FCallback = nullptr;
  FMessageHwnd = 0;
  FContextHandle = 0;
  FPressure.Min = 0;
  FPressure.Max = 0;
  FWinTabApi.Release();
}

bool TPenTabletWinTabDevice::IsPresent() {
  TLog<TPenTabletWinTabDevice>::Info("IsPresent: %s", TrueFalse(FPresent));
  return FPresent;
}

void TPenTabletWinTabDevice::SetActive(bool value) {
  TLog<TPenTabletWinTabDevice>::Info("SetActive: %s", TrueFalse(value));
  FActive = value;
}

QString TPenTabletWinTabDevice::InfoText(uint32_t category, uint32_t index) {
  if (!FWinTabApi.IsAvailable())
    return {};
  // The first call, without a buffer, only asks for the size; 0 means there is nothing to read.
  const uint32_t size = FWinTabApi.FFunctions.WTInfo(category, index, nullptr);
  if (size == 0)
    return {};
  // One byte more than asked for, so the text ends even when the driver did not end it.
  QByteArray buffer(qsizetype(size) + 1, '\0');
  FWinTabApi.FFunctions.WTInfo(category, index, buffer.data());
  return QString::fromLocal8Bit(buffer.constData()).trimmed();
}

QString TPenTabletWinTabDevice::GetDescription() {
  // The axis is read in OpenContext; after Release the range shows 0-0.
  return QStringLiteral("Wintab (Name: %1, ID: %2, Pressure: %3-%4)")
      .arg(InfoText(100, 1), InfoText(1, 1))
      .arg(FPressure.Min)
      .arg(FPressure.Max);
}

void TPenTabletWinTabDevice::OpenContext() {
  // An existing window means the context was handled already, so a second call changes nothing. If
  // creating the window fails, FMessageHwnd stays 0 and a later call tries again.
  if (FMessageHwnd != 0 || !FWinTabApi.IsAvailable() || !FPlatform.CreateMessageWindow)
    return;
  FMessageHwnd = FPlatform.CreateMessageWindow();
  if (FMessageHwnd == 0)
    return;
  const TWinTabFunctions& api = FWinTabApi.FFunctions;
  FContext = {};
  // The driver fills the record first and the lines below adjust it, so the fields not named here
  // keep the driver's values.
  api.WTInfo(3, 0, &FContext);
  FContext.Options |= 0x0D;     // system cursor context, packet and cursor-change messages
  FContext.PktData = 0x15E0;    // cursor, buttons, X, Y, normal pressure, orientation
  FContext.BtnDnMask = 7;
  FContext.BtnUpMask = 7;
  // Sets the message number the driver counts from, so that packets arrive as the messages
  // DispatchMessage looks for.
  FContext.MsgBase = MessagePacket;
  // A failed open goes unreported: no packets arrive and the tools paint at full pressure.
  FContextHandle = api.WTOpen(FMessageHwnd, &FContext, true);
  FPressure = {};
  api.WTInfo(100, 15, &FPressure);
  // An empty answer would leave a maximum of 0, which cannot serve as a divisor.
  if (FPressure.Max == 0)
    FPressure.Max = 1024;
}

void TPenTabletWinTabDevice::CloseContext() {
  if (FMessageHwnd == 0)
    return;
  // The context is closed before its window is destroyed.
  if (FWinTabApi.IsAvailable())
    FWinTabApi.FFunctions.WTClose(FContextHandle);
  FContextHandle = 0;
  if (FPlatform.DestroyMessageWindow)
    FPlatform.DestroyMessageWindow(FMessageHwnd);
  FMessageHwnd = 0;
}

// Keeps an EVelmiraError from escaping into the window procedure; it is logged and the message
// counts as not handled.
bool TPenTabletWinTabDevice::HandleMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  try {
    return DispatchMessage(message, wParam, lParam);
  } catch (const EVelmiraError& e) {
    TLog<TPenTabletWinTabDevice>::Error(e, Format("Error processing window message %d", message));
    return false;
  }
}

// Answers true for its own three messages, even when there is nobody to report to or the packet
// cannot be fetched, and false for others.
bool TPenTabletWinTabDevice::DispatchMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  if (message != MessagePacket && message != MessageProximity && message != MessageCursorChange)
    return false;
  if (!FCallback || !FWinTabApi.IsAvailable())
    return true;
  const TWinTabFunctions& api = FWinTabApi.FFunctions;
  if (message == MessageProximity) {
    // The low word of lParam tells entering (nonzero) from leaving (0). This message carries no
    // packet serial, so it is finished before WTPacket.
    FCallback->ReportProximity((uint32_t(lParam) & 0xFFFF) != 0);
    return true;
  }
  std::array<uint8_t, WinTabPacketSize> packet{};
  // For the two remaining messages lParam holds the context and wParam the packet's serial number.
  if (!api.WTPacket(uint32_t(lParam), uint32_t(wParam), packet.data()))
    return true;
  if (message == MessagePacket) {
    // The axis minimum is not subtracted; values past the maximum are clamped by the service.
    const int32_t max = FPressure.Max != 0 ? FPressure.Max : 1024;
    // A reading of 256 on an axis up to 1024 gives 0.25.
    FCallback->ReportData(float(double(PacketField(packet, WinTabPacketPressureOffset)) / max));
    return true;
  }
  const uint32_t cursor = uint32_t(PacketField(packet, WinTabPacketCursorOffset));
  // Stays -1 when the driver has no answer.
  int32_t ident = -1;
  // Each cursor has its own category: cursor 2 is asked for under 202.
  api.WTInfo(200 + cursor, 15, &ident);
  // Cursors 2 and 5 count as the eraser end, all others as the pen.
  FCallback->ReportCursor(cursor == 2 || cursor == 5 ? TPenTabletCursor::Eraser : TPenTabletCursor::Pen, ident);
  return true;
}

void RegisterPenTabletWinTabTypes() {
  TTypesRegistry::Add<IPenTabletDevice, TPenTabletWinTabDevice>(QStringLiteral("TPenTabletWinTabDevice")).AsSingleton();
}
