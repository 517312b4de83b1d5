#include "app/pen/Velmira.PenTablet.WinTab.h"

#include "app/environment/Velmira.MainFormMessages.h"
#include "tests/app/pen/RecordingPenCallback.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <map>

namespace {

// A WinTab driver in memory.
struct TFakeDriver {
  bool Loads = true;
  bool AllEntryPoints = true;
  uint32_t LargestItem = 100;
  TAxis Pressure{0, 1023, 0, 0};
  int32_t PacketCursor = 1;
  int32_t PacketPressure = 512;
  bool PacketOk = true;
  std::map<uint32_t, int32_t> PhysicalIds{{201, 0x1234}, {202, 0x5678}};
  QByteArray DeviceName = "  Pen Tablet M  ";
  QByteArray Identification = "\tTablet driver 7.1 ";
  TLogContext Opened;
  int Unloads = 0;
  int Windows = 0;
  QStringList Calls;

  TWinTabPlatform Platform() {
    TWinTabPlatform platform;
    platform.Load = [this](TWinTabFunctions& f) {
      if (!Loads)
        return false;
      f.WTInfo = [this](uint32_t category, uint32_t index, void* output) -> uint32_t { return Info(category, index, output); };
      f.WTOpen = [this](uintptr_t window, TLogContext* context, bool enable) -> uint32_t {
        Calls << QStringLiteral("Open:%1:%2").arg(window).arg(int(enable));
        Opened = *context;
        return 77;
      };
      if (!AllEntryPoints)
        return true;
      f.WTClose = [this](uint32_t context) {
        Calls << QStringLiteral("Close:%1").arg(context);
        return true;
      };
      f.WTPacket = [this](uint32_t context, uint32_t serial, void* packet) {
        Calls << QStringLiteral("Packet:%1:%2").arg(context).arg(serial);
        if (!PacketOk)
          return false;
        uint8_t bytes[WinTabPacketSize] = {};
        auto put = [&](uint32_t offset, int32_t value) {
          for (int i = 0; i < 4; ++i)
            bytes[offset + i] = uint8_t(uint32_t(value) >> (8 * i));
        };
        put(WinTabPacketCursorOffset, PacketCursor);
        put(WinTabPacketPressureOffset, PacketPressure);
        std::memcpy(packet, bytes, sizeof bytes);
        return true;
      };
      return true;
    };
    platform.Unload = [this] { ++Unloads; };
    platform.CreateMessageWindow = [this]() -> uintptr_t {
      ++Windows;
      return 4242;
    };
    platform.DestroyMessageWindow = [this](uintptr_t window) {
      Calls << QStringLiteral("Destroy:%1").arg(window);
      --Windows;
    };
    return platform;
  }

  uint32_t Text(const QByteArray& text, void* output) {
    if (output)
      std::memcpy(output, text.constData(), size_t(text.size()) + 1);
    return uint32_t(text.size() + 1);
  }

  uint32_t Info(uint32_t category, uint32_t index, void* output) {
    if (category == 0)
      return LargestItem;
    if (category == 3) {
      TLogContext defaults;
      defaults.Options = 0x10;
      defaults.PktMode = 0x20;
      defaults.MsgBase = 0x1234;
      std::memcpy(output, &defaults, sizeof defaults);
      return sizeof defaults;
    }
    if (category == 100 && index == 15) {
      std::memcpy(output, &Pressure, sizeof Pressure);
      return sizeof Pressure;
    }
    if (category == 100 && index == 1)
      return Text(DeviceName, output);
    if (category == 1 && index == 1)
      return Text(Identification, output);
    if (category >= 200 && index == 15) {
      const auto found = PhysicalIds.find(category);
      if (found == PhysicalIds.end())
        return 0;
      std::memcpy(output, &found->second, sizeof(int32_t));
      return sizeof(int32_t);
    }
    return 0;
  }
};

struct TWinTabFixture : testing::Test {
  TFakeDriver Driver;
  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  TRecordingPenCallback Callback;

  std::unique_ptr<TPenTabletWinTabDevice> OpenDevice() {
    auto device = std::make_unique<TPenTabletWinTabDevice>(Messenger, Driver.Platform());
    device->Initialize(&Callback);
    device->SetActive(true);
    Messenger->SendMessage(nullptr, TMainFormInitializedMessage());
    return device;
  }
};

constexpr uint32_t Packet = TPenTabletWinTabDevice::MessagePacket;
constexpr uint32_t Proximity = TPenTabletWinTabDevice::MessageProximity;
constexpr uint32_t CursorChange = TPenTabletWinTabDevice::MessageCursorChange;

} // namespace

TEST_F(TWinTabFixture, IsPresentOnlyWithAWorkingDriver) {
  struct TCase {
    bool loads, all;
    uint32_t largest;
    bool present;
  };
  for (const TCase& c : {TCase{true, true, 100, true}, TCase{false, true, 100, false},
                         TCase{true, false, 100, false}, TCase{true, true, 0, false}}) {
    Driver.Loads = c.loads;
    Driver.AllEntryPoints = c.all;
    Driver.LargestItem = c.largest;
    TPenTabletWinTabDevice device(Messenger, Driver.Platform());
    device.Initialize(&Callback);
    EXPECT_EQ(device.IsPresent(), c.present);
    EXPECT_EQ(device.GetInterface(), TPenTabletInterface::Wintab);
    EXPECT_EQ(device.GetPriority(), 100);
  }
  TPenTabletWinTabDevice unbound(Messenger);
  unbound.Initialize(&Callback);
  EXPECT_FALSE(unbound.IsPresent()) << "no WinTab on this system";
}

TEST_F(TWinTabFixture, OpensTheContextWithTheMainWindowAndClosesItOnRelease) {
  TPenTabletWinTabDevice idle(Messenger, Driver.Platform());
  idle.Initialize(&Callback);
  Messenger->SendMessage(nullptr, TMainFormInitializedMessage());
  EXPECT_EQ(Driver.Windows, 0) << "a device that was not chosen opens nothing";

  auto device = OpenDevice();
  EXPECT_EQ(Driver.Windows, 1);
  EXPECT_EQ(Driver.Calls, QStringList({"Open:4242:1"}));
  EXPECT_EQ(Driver.Opened.Options, 0x1Du);
  EXPECT_EQ(Driver.Opened.PktData, 0x15E0u);
  EXPECT_EQ(Driver.Opened.PktMode, 0x20u) << "the driver's default";
  EXPECT_EQ(Driver.Opened.BtnDnMask, 7u);
  EXPECT_EQ(Driver.Opened.BtnUpMask, 7u);
  EXPECT_EQ(Driver.Opened.MsgBase, 0x7FF0u);
  device->OpenContext();
  EXPECT_EQ(Driver.Windows, 1) << "opened once";
  Messenger->SendMessage(nullptr, TMainFormReleasingMessage());
  EXPECT_EQ(Driver.Calls, QStringList({"Open:4242:1", "Close:77", "Destroy:4242"}));
  device->Release();
  EXPECT_EQ(Driver.Unloads, 1);
  EXPECT_FALSE(device->IsPresent());
}

TEST_F(TWinTabFixture, PressureIsTheRawValueOverTheAxisMaximum) {
  struct TCase {
    int32_t max, pressure;
    float expected;
  };
  for (const TCase& c : {TCase{1023, 512, 0.50048876f}, TCase{0, 512, 0.5f}, TCase{1023, 1023, 1.0f},
                         TCase{1023, 2046, 2.0f}, TCase{1023, -1, float(-1.0 / 1023)}}) {
    Driver.Pressure.Max = c.max;
    Driver.PacketPressure = c.pressure;
    Callback.Pressures.clear();
    auto device = OpenDevice();
    EXPECT_TRUE(device->HandleMessage(Packet, 5, 77));
    EXPECT_EQ(Driver.Calls.last(), QStringLiteral("Packet:77:5")) << "context from LParam, serial from WParam";
    ASSERT_EQ(Callback.Pressures.size(), 1u);
    EXPECT_EQ(Callback.Pressures[0], c.expected) << c.max << " " << c.pressure;
  }
}

TEST_F(TWinTabFixture, ProximityCursorAndFailedPackets) {
  auto device = OpenDevice();
  EXPECT_TRUE(device->HandleMessage(Proximity, 0, 0x00010000));
  EXPECT_TRUE(device->HandleMessage(Proximity, 0, 0x00000001));
  EXPECT_TRUE(device->HandleMessage(Proximity, 0, 0x7FFF0000));
  for (int32_t cursor : {0, 1, 2, 3, 4, 5, 6}) {
    Driver.PacketCursor = cursor;
    device->HandleMessage(CursorChange, 1, 77);
  }
  Driver.PacketOk = false;
  device->HandleMessage(Packet, 2, 77);
  device->HandleMessage(CursorChange, 2, 77);
  EXPECT_EQ(Callback.Calls, QStringList({"Proximity:0", "Proximity:1", "Proximity:0", "Cursor:Pen:-1",
                                         "Cursor:Pen:4660", "Cursor:Eraser:22136", "Cursor:Pen:-1", "Cursor:Pen:-1",
                                         "Cursor:Eraser:-1", "Cursor:Pen:-1"}));
  EXPECT_FALSE(device->HandleMessage(0x0010, 0, 0)) << "other messages go to the default handling";
}

TEST_F(TWinTabFixture, DescriptionShowsTrimmedNamesAndTheRangeAsRead) {
  Driver.Pressure = {0, 0, 0, 0};
  auto device = OpenDevice();
  EXPECT_EQ(device->GetDescription(), QStringLiteral("Wintab (Name: Pen Tablet M, ID: Tablet driver 7.1, Pressure: 0-1024)"));
}
