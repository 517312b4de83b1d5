// The release timer keeps removed frames until its period ends, restarting the period with each
// frame; forcing it or freeing it frees every waiting frame at once.

#include "ui/docking/Velmira.Palettes.ReleaseTimer.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TOVTDockFrame> Frame(const char* ident) {
  return std::make_unique<TOVTDockFrame>(TOVTDockFrameStyle::Palette, QString::fromLatin1(ident));
}

TEST(PalettesReleaseTimer, KeepsFramesUntilForced) {
  TPalettesReleaseTimer timer;
  EXPECT_FALSE(timer.isActive());
  EXPECT_EQ(timer.interval(), 3000);
  auto first = Frame("first");
  auto second = Frame("second");
  const QPointer<TOVTDockFrame> firstAlive = first.get();
  const QPointer<TOVTDockFrame> secondAlive = second.get();
  timer.ReleaseFrame(std::move(first));
  timer.ReleaseFrame(std::move(second));
  EXPECT_TRUE(timer.isActive());
  EXPECT_EQ(timer.WaitingCount(), 2);
  EXPECT_TRUE(firstAlive) << "a removed frame lives on until the period ends";
  timer.ForceRelease();
  EXPECT_FALSE(firstAlive);
  EXPECT_FALSE(secondAlive);
  EXPECT_FALSE(timer.isActive());
  EXPECT_EQ(timer.WaitingCount(), 0);
}

TEST(PalettesReleaseTimer, FreesWaitingFramesWhenFreed) {
  QPointer<TOVTDockFrame> alive;
  {
    TPalettesReleaseTimer timer;
    auto frame = Frame("custom");
    alive = frame.get();
    timer.ReleaseFrame(std::move(frame));
  }
  EXPECT_FALSE(alive);
}

} // namespace
