#include "app/startup/Velmira.StartupShutdown.UserInterfaceInit.h"

#include "app/services/Velmira.Messenger.h"
#include "app/settings/Velmira.Preferences.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "tests/app/TestApplication.h"
#include "tests/app/startup/StartupPalettesKit.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"
#include "tests/support/Velmira.RecordingKeyboardShortcuts.h"
#include "ui/controls/OVT.FMX.Cursor.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/Velmira.CustomCursor.h"

#include <gtest/gtest.h>

TEST(UserInterfaceInitTask, StyleNames) {
  // Matching ignores case but needs the whole word: "LIGHTDARK" gives LightDark, while "Darker"
  // falls back to Light although it begins with "Dark". A boolean or an empty variant also ends up
  // as Light, so a damaged preference still yields a usable style.
  const struct {
    TVariantValue Value;
    TOVTFMXStyleType Expected;
  } cases[] = {{TVariantValue("Dark"), TOVTFMXStyleType::Dark},
               {TVariantValue("darklight"), TOVTFMXStyleType::DarkLight},
               {TVariantValue("LIGHTDARK"), TOVTFMXStyleType::LightDark},
               {TVariantValue("SystemDefault"), TOVTFMXStyleType::SystemDefault},
               {TVariantValue("Light"), TOVTFMXStyleType::Light},
               {TVariantValue("Darker"), TOVTFMXStyleType::Light},
               {TVariantValue(true), TOVTFMXStyleType::Light},
               {TVariantValue(), TOVTFMXStyleType::Light}};
  for (const auto& c : cases)
    EXPECT_EQ(StyleTypeFromName(c.Value), c.Expected);
}

namespace {

class TRecordingGestures : public IGestures, public TStandInRecorder {
public:
  void Initialize() override { Record(QStringLiteral("Gestures Initialize")); }
  void Release() override { Record(QStringLiteral("Gestures Release")); }
};

class TRecordingFrames : public IFrames, public TStandInRecorder {
public:
  // The update calls leave no trace in the record, so the expected list for frames speaks only of
  // Initialize.
  void UpdateLayers(TFrameUpdateOptions) override {}
  void UpdateHistory(TFrameUpdateOptions) override {}
  void UpdateInfo(TFrameInfoUpdateOptions, int32_t, int32_t) override {}
  void Initialize() override { Record(QStringLiteral("Initialize")); }
};

} // namespace

TEST(UserInterfaceInitTask, LoadsTheNamedCursorsAndLetsLabelsScrubWithTheHand) {
  TestApplication();
  TOVTCursorService::Register();
  // Read before Execute replaces it, so that the end of the test can put it back.
  const QCursor before = ScrubCursor();
  auto errors = std::make_shared<TRecordingErrorHandler>();
  auto cursors = std::make_shared<TCustomCursorStore>();
  auto palettes = std::make_shared<TStartupPalettes>();
  auto frames = std::make_shared<TRecordingFrames>();
  auto shortcuts = std::make_shared<TRecordingKeyboardShortcuts>();
  auto gestures = std::make_shared<TRecordingGestures>();
  TStartupShutdownUserInterfaceInitTask task(std::make_shared<TMessenger>(), errors, std::make_shared<TPreferences>(),
                                             palettes, frames, cursors, shortcuts, gestures);
  task.Execute();
  EXPECT_TRUE(errors->Reports.empty());
  EXPECT_NE(cursors->Get(TCustomCursor::DropperTool), crNo);
  EXPECT_TRUE(ScrubEnabled());
  EXPECT_EQ(ScrubCursor().shape(), Qt::BitmapCursor);
  // The hot spot tells the hand apart from other bitmap cursors, which the shape alone can't do.
  EXPECT_EQ(ScrubCursor().hotSpot(), CustomCursorHotspot(TCustomCursor::HandScrub));
  // Whole lists are compared here and below, so a second Initialize or a stray Release would fail
  // as surely as a missing call.
  EXPECT_EQ(palettes->Calls(), QStringList(QStringLiteral("Initialize")));
  EXPECT_EQ(frames->Calls(), QStringList(QStringLiteral("Initialize")));
  EXPECT_EQ(shortcuts->Calls(), QStringList(QStringLiteral("Initialize")));
  EXPECT_EQ(gestures->Calls(), QStringList(QStringLiteral("Gestures Initialize")));
  // The checks above are all EXPECT, which carry on after a failure, so this clean-up is reached
  // even when one of them fails.
  SetScrubEnabled(false);
  SetScrubCursor(before);
  TOVTCursorService::Unregister();
}
