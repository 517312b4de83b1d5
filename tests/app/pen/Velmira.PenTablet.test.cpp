/*
 * Hands TPenTablet scripted devices and checks which one it chooses, what pressure and cursor it
 * then exposes, and how it releases them. The fixture's Tablet() stores the preference first, then
 * builds and initialises the tablet, so a test receives one that has already made its choice. From
 * there the tests play the driver: they call the Report methods and read the state back. What the
 * tablet asked of a device is read from the fake's list of calls, where order counts.
 */
#include "app/pen/Velmira.PenTablet.h"

#include "app/pen/Velmira.PenCalibration.h"
#include "app/settings/Velmira.Preferences.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A device with a fixed interface, presence and priority that records what it is asked.
class TFakeDevice : public IPenTabletDevice {
public:
  // The name comes back from GetDescription, which is how the tests tell which device was chosen.
  TFakeDevice(TPenTabletInterface kind, bool present, int32_t priority = 100, QString name = {})
      : Kind(kind), Present(present), Priority(priority), Name(std::move(name)) {}

  void Initialize(IPenTabletCallback* callback) override {
    // Kept so that a test can report through the device's own callback, until Release clears it.
    Callback = callback;
    Calls << QStringLiteral("Initialize");
  }
  void Release() override {
    Callback = nullptr;
    Calls << QStringLiteral("Release");
  }
  // The getters leave no entry in Calls, so the exact comparisons of that list don't depend on how
  // often the tablet asks. Present is public and can be flipped after Initialize to imitate a
  // tablet plugged in later.
  bool IsPresent() override { return Present; }
  void SetActive(bool value) override { Calls << QStringLiteral("SetActive:%1").arg(int(value)); }
  TPenTabletInterface GetInterface() override { return Kind; }
  int32_t GetPriority() override { return Priority; }
  QString GetDescription() override { return Name; }

  TPenTabletInterface Kind;
  bool Present;
  int32_t Priority;
  QString Name;
  IPenTabletCallback* Callback = nullptr;
  QStringList Calls;
};

struct TPenTabletFixture : testing::Test {
  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  std::shared_ptr<TPreferences> Preferences = std::make_shared<TPreferences>();
  std::shared_ptr<TPenCalibration> Calibration = std::make_shared<TPenCalibration>(Preferences);

  std::shared_ptr<TPenTablet> Tablet(TPenTablet::TDevices devices, const QString& preference = "AutoDetect") {
    // Must come before the tablet is built and initialised, because the choice made there depends
    // on it.
    Preferences->SetValue(TPreferencesEntry::PenTablet, preference);
    auto tablet = std::make_shared<TPenTablet>(std::move(devices), Messenger, Calibration, Preferences);
    tablet->Initialize();
    return tablet;
  }
};

using W = TPenTabletInterface;

} // namespace

TEST_F(TPenTabletFixture, ChoosesTheDeviceByThePreference) {
  struct TCase {
    const char* preference;
    std::vector<std::tuple<W, bool, int32_t, const char*>> devices;
    QString chosen;  // empty: none
  };
  // Detection prefers Wintab, then WindowsInk, then System, whatever the order of the list. A
  // named interface has no fallback: "WindowsInk" with just a Wintab device chooses none. Among
  // present devices of one interface the lower priority number wins and the earlier entry breaks a
  // tie, so of a=100, b=50 and c=50 the choice is b. An absent device with priority 1 loses to a
  // present one with 100.
  const TCase cases[] = {
      {"AutoDetect", {{W::WindowsInk, true, 100, "ink"}, {W::Wintab, true, 100, "tab"}}, "tab"},
      {"AutoDetect", {{W::System, true, 100, "sys"}, {W::WindowsInk, true, 100, "ink"}}, "ink"},
      {"AutoDetect", {{W::System, true, 100, "sys"}, {W::Wintab, false, 100, "tab"}}, "sys"},
      {"WindowsInk", {{W::Wintab, true, 100, "tab"}}, ""},
      {"Wintab", {{W::Wintab, true, 100, "a"}, {W::Wintab, true, 50, "b"}, {W::Wintab, true, 50, "c"}}, "b"},
      {"Wintab", {{W::Wintab, false, 1, "absent"}, {W::Wintab, true, 100, "present"}}, "present"},
      {"System", {{W::Wintab, true, 100, "tab"}, {W::System, true, 100, "sys"}}, "sys"},
      // A value that names no device detects one.
      {"", {{W::Wintab, true, 100, "tab"}, {W::System, true, 100, "sys"}}, "tab"},
      {"Bogus", {{W::System, true, 100, "sys"}}, "sys"},
      {"autodetect", {{W::Wintab, true, 100, "tab"}}, "tab"},
      {"AutoDetect", {}, ""},
  };
  for (const TCase& c : cases) {
    TPenTablet::TDevices devices;
    for (const auto& [kind, present, priority, name] : c.devices)
      devices.push_back(std::make_shared<TFakeDevice>(kind, present, priority, QString::fromLatin1(name)));
    auto tablet = Tablet(devices, QString::fromLatin1(c.preference));
    SCOPED_TRACE(std::string(c.preference) + " -> " + c.chosen.toStdString());
    EXPECT_EQ(tablet->IsPresent(), !c.chosen.isEmpty());
    EXPECT_EQ(tablet->GetDescription(), c.chosen);
    for (const auto& device : devices) {
      auto* fake = static_cast<TFakeDevice*>(device.get());
      const bool chosen = !c.chosen.isEmpty() && fake->Name == c.chosen;
      // Every device is initialised, even an absent one, since it may report its arrival later;
      // the chosen one alone is activated, and after its Initialize.
      EXPECT_EQ(fake->Calls, chosen ? QStringList({"Initialize", "SetActive:1"}) : QStringList({"Initialize"}));
    }
  }
}

TEST_F(TPenTabletFixture, WithoutADeviceThePenIsInactiveAndPressureIsFull) {
  auto tablet = Tablet({}, "Bogus");
  EXPECT_FALSE(tablet->IsActive());
  EXPECT_EQ(tablet->GetRawPressure(), 1.0f);
  EXPECT_EQ(tablet->GetPressure(), 1.0f);
  // Wintab is also the answer when there is no device, so the interface can't tell whether a
  // tablet is present; IsPresent does.
  EXPECT_EQ(tablet->GetInterface(), W::Wintab);
  EXPECT_EQ(tablet->GetDescription(), QString());
  // A device that reports although it was not chosen changes nothing the tools read.
  tablet->ReportProximity(true);
  tablet->ReportData(0.3f);
  EXPECT_EQ(tablet->GetRawPressure(), 1.0f);
}

TEST_F(TPenTabletFixture, ReportedPressureIsClampedAndOnlyCountsInProximity) {
  auto device = std::make_shared<TFakeDevice>(W::System, true);
  auto tablet = Tablet({device});
  EXPECT_EQ(tablet->GetInterface(), W::System);
  EXPECT_EQ(tablet->GetRawPressure(), 1.0f) << "out of proximity";
  tablet->ReportProximity(true);
  EXPECT_TRUE(tablet->IsActive());
  // Until the first report a pen in range counts as full pressure, so a stroke begun at once isn't
  // empty.
  EXPECT_EQ(tablet->GetRawPressure(), 1.0f) << "entering, before the first report";
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Values outside 0 to 1 go to the nearer end, infinity included. NaN compares false with every
  // number, so a plain clamp would let it through; it is expected as 0.
  const std::pair<float, float> cases[] = {{1.7f, 1.0f}, {-0.2f, 0.0f}, {nan, 0.0f}, {0.37f, 0.37f},
                                           {std::numeric_limits<float>::infinity(), 1.0f}, {0.0f, 0.0f}};
  for (const auto& [reported, stored] : cases) {
    tablet->ReportData(reported);
    EXPECT_EQ(tablet->GetRawPressure(), stored) << reported;
  }
  tablet->ReportData(0.25f);
  tablet->ReportProximity(false);
  EXPECT_FALSE(tablet->IsActive());
  EXPECT_EQ(tablet->GetRawPressure(), 1.0f) << "after leaving, whatever was reported";
  // Data that arrives out of proximity isn't read either: the result stays 1, not 0.25.
  tablet->ReportData(0.25f);
  EXPECT_EQ(tablet->GetRawPressure(), 1.0f);
}

TEST_F(TPenTabletFixture, PressureGoesThroughTheCalibration) {
  auto tablet = Tablet({std::make_shared<TFakeDevice>(W::System, true)});
  // The expected values fit a power curve with exponent 2 and a ceiling of 0.8: 0.5 squared is
  // 0.25, not scaled by 0.8 (that would give 0.2), while the full pressure of 1 is held at 0.8.
  Calibration->UpdatePressure(2.0f, 0.0f, 0.8f);
  tablet->ReportProximity(true);
  tablet->ReportData(0.5f);
  EXPECT_FLOAT_EQ(tablet->GetPressure(), 0.25f);
  tablet->ReportProximity(false);
  EXPECT_FLOAT_EQ(tablet->GetPressure(), 0.8f) << "the mouse paints at the curve's value of 1";
}

TEST_F(TPenTabletFixture, ACursorChangeIsAnnouncedOnce) {
  auto tablet = Tablet({std::make_shared<TFakeDevice>(W::System, true)});
  std::vector<TPenTabletCursor> announced;
  Messenger->SubscribeToMessage(MessageClassOf<TPenTabletActiveCursorChangedMessage>(),
                                [&](const void* sender, const TMessageBase& message) {
                                  // The sender is compared by address, so it has to be the tablet
                                  // itself and not the device that reported.
                                  EXPECT_EQ(sender, tablet.get());
                                  announced.push_back(
                                      static_cast<const TPenTabletActiveCursorChangedMessage&>(message).Value());
                                });
  // Pen with id -1 equals the initial state, so even this first report announces nothing.
  tablet->ReportCursor(TPenTabletCursor::Pen, -1);  // the state at start
  tablet->ReportCursor(TPenTabletCursor::Pen, 7);
  tablet->ReportCursor(TPenTabletCursor::Pen, 7);
  tablet->ReportCursor(TPenTabletCursor::Pen, 8);  // a second pen of the same kind
  tablet->ReportCursor(TPenTabletCursor::Eraser, 8);
  tablet->ReportCursor(TPenTabletCursor::Eraser, 8);
  // Six reports give three announcements: Pen 7, Pen 8 and Eraser 8. A change of either the kind
  // or the id is enough, and a repeat of both is silent.
  EXPECT_EQ(announced, (std::vector{TPenTabletCursor::Pen, TPenTabletCursor::Pen, TPenTabletCursor::Eraser}));
}

TEST_F(TPenTabletFixture, ReleaseDropsTheDeviceAndReleasesEveryOne) {
  auto chosen = std::make_shared<TFakeDevice>(W::Wintab, true);
  auto other = std::make_shared<TFakeDevice>(W::System, true);
  auto tablet = Tablet({chosen, other});
  tablet->ReportProximity(true);
  tablet->ReportData(0.5f);
  tablet->Release();
  // The chosen device is switched off before it is released; the other was never switched on, so
  // it gets Release alone.
  EXPECT_EQ(chosen->Calls, QStringList({"Initialize", "SetActive:1", "SetActive:0", "Release"}));
  EXPECT_EQ(other->Calls, QStringList({"Initialize", "Release"}));
  EXPECT_FALSE(tablet->IsPresent());
  EXPECT_FALSE(tablet->IsActive());
  EXPECT_EQ(tablet->GetRawPressure(), 1.0f);
}

TEST_F(TPenTabletFixture, FloatingPointStateComesBackWhenThePenLeaves) {
  auto tablet = Tablet({std::make_shared<TFakeDevice>(W::System, true)});
  const int before = fegetround();
  // Upward rounding differs from the mode expected in range, so the last check can tell a restored
  // mode from one merely left at nearest.
  fesetround(FE_UPWARD);
  tablet->ReportProximity(true);
  EXPECT_EQ(fegetround(), FE_TONEAREST) << "in range: round to nearest, faults masked";
  tablet->ReportProximity(false);
  EXPECT_EQ(fegetround(), FE_UPWARD);
  // The rounding mode belongs to the thread and would otherwise leak into the tests that follow.
  fesetround(before);
}

TEST_F(TPenTabletFixture, ATabletThatAppearsLaterIsTakenWhenNoneWasChosen) {
  struct TCase {
    const char* preference;
    bool taken;
  };
  // The late device is a System one, so "Wintab" must refuse it, while "Bogus" behaves like
  // "AutoDetect" and takes it.
  for (const TCase& c : {TCase{"AutoDetect", true}, TCase{"System", true}, TCase{"Wintab", false}, TCase{"Bogus", true}}) {
    auto late = std::make_shared<TFakeDevice>(W::System, false);
    auto tablet = Tablet({late}, QString::fromLatin1(c.preference));
    EXPECT_FALSE(tablet->IsPresent());
    late->Present = true;
    late->Callback->ReportArrival();
    EXPECT_EQ(tablet->IsPresent(), c.taken) << c.preference;
    tablet->Release();
    late->Present = true;
    // Called on the tablet directly, because Release has cleared the fake's callback.
    tablet->ReportArrival();
    EXPECT_FALSE(tablet->IsPresent()) << "nothing is taken after the release";
  }
  auto chosen = std::make_shared<TFakeDevice>(W::Wintab, true, 100, "tab");
  // Even priority 1 against 100 doesn't displace the device already in use.
  auto late = std::make_shared<TFakeDevice>(W::System, false, 1, "sys");
  auto tablet = Tablet({chosen, late});
  late->Present = true;
  tablet->ReportArrival();
  EXPECT_EQ(tablet->GetDescription(), QStringLiteral("tab")) << "a chosen device is never replaced";
}
