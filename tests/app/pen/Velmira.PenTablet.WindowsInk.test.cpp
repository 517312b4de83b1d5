#include "app/pen/Velmira.PenTablet.WindowsInk.h"

#include "app/environment/Velmira.MainFormMessages.h"
#include "tests/app/pen/RecordingPenCallback.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class TFakeMainForm : public IMainForm {
public:
  TRect GetLocation() override { return {}; }
  uint64_t GetHandle() override { return Handle; }
  uint64_t Handle = 99;
};

// The system's pointers and window hooks in memory.
struct TFakePointers {
  std::map<uint32_t, uint32_t> Types{{1, 3}, {2, 2}};  // pointer 1 a pen, pointer 2 a finger
  TWindowsInkPenInfo Pen{0, 1, 512, 0x1'0000'00AB};
  bool HookInstalls = true;
  QStringList Calls;

  TWindowsInkPointerSource Source() {
    TWindowsInkPointerSource source;
    source.InstallHook = [this](uint64_t window, TWindowsInkListener&) {
      Calls << QStringLiteral("Hook:%1").arg(window);
      return HookInstalls;
    };
    source.RemoveHook = [this](uint64_t window) {
      Calls << QStringLiteral("Unhook:%1").arg(window);
      return true;
    };
    source.GetPointerType = [this](uint32_t id, uint32_t& type) {
      const auto found = Types.find(id);
      if (found == Types.end())
        return false;
      type = found->second;
      return true;
    };
    source.GetPointerPenInfo = [this](uint32_t, TWindowsInkPenInfo& info) {
      info = Pen;
      return true;
    };
    return source;
  }
};

using L = TWindowsInkListener;

} // namespace

TEST(WindowsInkAvailability, NeedsPointerInputAndAReadyPenDigitizer) {
  struct TCase {
    uint32_t major, minor;
    int32_t digitizer;
    bool available;
  };
  const TCase cases[] = {{6, 2, 0x84, true},  {10, 0, 0x88, true}, {6, 1, 0x84, false}, {5, 2, 0x84, false},
                         {10, 0, 0x80, false}, {10, 0, 0x04, false}, {10, 0, 0xC1, false}, {7, 0, 0x8C, true}};
  for (const TCase& c : cases)
    EXPECT_EQ(WindowsInkAvailable(c.major, c.minor, c.digitizer), c.available)
        << c.major << "." << c.minor << " " << c.digitizer;
}

TEST(WindowsInkListener, ReportsPenPointersOnly) {
  TFakePointers pointers;
  TRecordingPenCallback callback;
  TWindowsInkListener listener(pointers.Source());
  listener.HookMessage(L::PointerEnter, 1);
  EXPECT_TRUE(callback.Calls.isEmpty()) << "not started";
  listener.Start(7, &callback);
  ASSERT_TRUE(listener.IsActive());
  listener.Start(8, &callback);
  EXPECT_EQ(pointers.Calls, QStringList({"Hook:7"})) << "a second start changes nothing";

  listener.HookMessage(L::PointerEnter, 0xFFFF0001);
  pointers.Pen.PenFlags = 0x4;
  listener.HookMessage(L::PointerEnter, 1);
  pointers.Pen.PenFlags = 0x2;
  listener.HookMessage(L::PointerEnter, 1);
  for (uint32_t pressure : {512u, 1024u, 0u}) {
    pointers.Pen.Pressure = pressure;
    listener.HookMessage(L::PointerUpdate, 1);
  }
  pointers.Pen.PenMask = 0;
  pointers.Pen.Pressure = 300;
  listener.HookMessage(L::PointerDown, 1);
  listener.HookMessage(L::PointerUpdate, 2);  // a finger
  listener.HookMessage(L::PointerUpdate, 3);  // unknown pointer
  listener.HookMessage(L::PointerLeave, 1);
  listener.HookMessage(L::PointerCaptureChanged, 1);
  listener.HookMessage(0x0200, 1);  // a mouse move
  EXPECT_EQ(callback.Calls, QStringList({"Proximity:1", "Cursor:Pen:171", "Proximity:1", "Cursor:Eraser:171",
                                         "Proximity:1", "Cursor:Eraser:171", "Data", "Data", "Data", "Data",
                                         "Proximity:0", "Proximity:0"}));
  EXPECT_EQ(callback.Pressures, (std::vector<float>{0.5f, 1.0f, 1.0f, 1.0f}));

  listener.Stop();
  EXPECT_FALSE(listener.IsActive());
  listener.HookMessage(L::PointerLeave, 1);
  EXPECT_EQ(callback.Calls.size(), 12);
}

TEST(WindowsInkListener, StartNeedsAWindowACallbackAndAHook) {
  TFakePointers pointers;
  TRecordingPenCallback callback;
  TWindowsInkListener listener(pointers.Source());
  listener.Start(0, &callback);
  listener.Start(7, nullptr);
  EXPECT_FALSE(listener.IsActive());
  pointers.HookInstalls = false;
  listener.Start(7, &callback);
  EXPECT_FALSE(listener.IsActive());
  listener.HookMessage(L::PointerEnter, 1);
  EXPECT_TRUE(callback.Calls.isEmpty());
  pointers.HookInstalls = true;
  listener.Start(7, &callback);
  listener.HookMessage(L::NCDestroy, 0);
  EXPECT_FALSE(listener.IsActive()) << "the window went away";
  EXPECT_EQ(pointers.Calls.last(), QStringLiteral("Unhook:7"));
}

TEST(WindowsInkDevice, ListensOnTheMainWindowWhileChosen) {
  TFakePointers pointers;
  TRecordingPenCallback callback;
  auto messenger = std::make_shared<TTestMessenger>();
  auto mainForm = std::make_shared<TFakeMainForm>();
  TWindowsInkPlatform platform;
  platform.GetVersion = [](uint32_t& major, uint32_t& minor) {
    major = 10;
    minor = 0;
    return true;
  };
  platform.GetDigitizer = [] { return 0x88; };
  platform.Pointers = pointers.Source();
  TPenTabletWindowsInkDevice device(messenger, mainForm, platform);
  device.Initialize(&callback);
  EXPECT_TRUE(device.IsPresent());
  EXPECT_EQ(device.GetInterface(), TPenTabletInterface::WindowsInk);
  EXPECT_EQ(device.GetDescription(), QStringLiteral("Windows Ink (Pressure: 0-1024)"));
  messenger->SendMessage(nullptr, TMainFormInitializedMessage());
  EXPECT_TRUE(pointers.Calls.isEmpty()) << "not chosen";
  device.SetActive(true);
  messenger->SendMessage(nullptr, TMainFormInitializedMessage());
  EXPECT_EQ(pointers.Calls, QStringList({"Hook:99"}));
  device.Listener().HookMessage(L::PointerEnter, 1);
  EXPECT_EQ(callback.Calls.first(), QStringLiteral("Proximity:1"));
  messenger->SendMessage(nullptr, TMainFormReleasingMessage());
  EXPECT_EQ(pointers.Calls, QStringList({"Hook:99", "Unhook:99"}));
  device.Release();
  EXPECT_FALSE(device.IsPresent());

  TPenTabletWindowsInkDevice unbound(messenger, mainForm);
  unbound.Initialize(&callback);
  EXPECT_FALSE(unbound.IsPresent()) << "no pointer input on this system";
}
