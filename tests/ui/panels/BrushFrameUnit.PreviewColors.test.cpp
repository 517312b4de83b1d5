// The panels with preset boxes give their previews the default colours again when the style
// changes, on the main thread, from whichever thread the change was announced.

#include "core/Core.MainThread.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "tests/ui/panels/BrushFrameUnit.TestKit.h"
#include "ui/panels/GrainBrushFrameUnit.h"
#include "ui/panels/ImagestampBrushFrameUnit.h"
#include "ui/panels/SizeBrushFrameUnit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <thread>

namespace PreviewColorsTests {

// GoogleTest finds PrintTo through the argument's type and prints the panel's name for a failing
// case, not the bytes of the struct.
struct TPanelCase {
  const char* Name;
  std::function<TBrushEntryFrame*(TContainer&)> Make;
  friend void PrintTo(const TPanelCase& panel, std::ostream* out) { *out << panel.Name; }
};

class PanelPreviewColors : public testing::TestWithParam<TPanelCase> {};

TEST_P(PanelPreviewColors, OnlyTheStyleResetsThemOnTheMainThread) {
  TBrushPaletteServices kit;
  std::unique_ptr<TBrushEntryFrame> frame(GetParam().Make(kit.Services.Container));
  kit.Services.Messenger->SendMessage(this, TStartupShutdownTaskExecutedMessage(TStartupShutdownTask::SessionInit));
  // The accessor is const, so the cast is what lets the test plant marker colours in the frame's
  // live settings. They must differ from the defaults, or a reset could not be seen.
  auto& settings = const_cast<TPreviewSettings&>(frame->PresetPreviewSettings());
  settings.Color = 0xFF123456u;
  settings.Fill = 0xFF654321u;
  // Another entry leaves the colours; the main thread serves whatever the sender hands it.
  const auto announce = [&](TPreferencesEntry entry) {
    // Set by the sender and polled by the main thread, hence atomic.
    std::atomic<bool> sent{false};
    std::thread sender([&] {
      kit.Services.Messenger->SendMessage(this, TPreferencesEntryChangedMessage(entry));
      sent = true;
    });
    // Serving comes before join: if the sender waits for work on the main thread, joining first
    // would block both for good.
    ServeMainThreadUntil([&] { return sent.load(); });
    sender.join();
  };
  announce(TPreferencesEntry::HistoryCount);
  // Gives a wrongly queued reset ten chances to run before the colours are checked.
  for (int i = 0; i < 10; ++i)
    TMainThread::CheckSynchronize();
  EXPECT_EQ(frame->PresetPreviewSettings().Color, 0xFF123456u);
  announce(TPreferencesEntry::Style);
  // The reset may still be queued when SendMessage returns, so the queue is served until the
  // colour changes or ten seconds pass.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (frame->PresetPreviewSettings().Color != TPreviewSettings::DefaultColor &&
         std::chrono::steady_clock::now() < deadline)
    TMainThread::CheckSynchronize();
  EXPECT_EQ(frame->PresetPreviewSettings().Color, TPreviewSettings::DefaultColor);
  // The loop waits for Color alone, so this needs Fill to be reset along with it.
  EXPECT_EQ(frame->PresetPreviewSettings().Fill, TPreviewSettings::DefaultFill);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Panels, PanelPreviewColors,
    testing::Values(TPanelCase{"Size", [](TContainer& c) { return new TSizeBrushFrame(c); }},
                    TPanelCase{"Grain", [](TContainer& c) { return new TGrainBrushFrame(c); }},
                    TPanelCase{"Imagestamp", [](TContainer& c) { return new TImagestampBrushFrame(c); }}),
    [](const testing::TestParamInfo<TPanelCase>& info) { return std::string(info.param.Name); });

} // namespace PreviewColorsTests
