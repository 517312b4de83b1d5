// The palettes guard on a real X server: a floating property bar stays above the main window,
// and a modal dialog opened over it shows above the bar rather than beneath it. The screen's
// own pixels tell which window is in front. Runs under xvfb-run only: no window manager
// stacks the windows there, so the order is the guard's own doing.

#include "ui/controls/OVT.FMX.DockFrame.h"
#include "ui/controls/OVT.FMX.PropertyBarArea.h"
#include "ui/controls/OVT.FMX.PropertyBarDrag.h"
#include "ui/docking/Velmira.Palettes.Guard.h"
#include "ui/docking/Velmira.Palettes.WindowStacking.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class TNoFloatingPalettes : public IPaletteWindowSource {
public:
  std::vector<QWidget*> FloatingWindows() const override { return {}; }
};

void Fill(QWidget& widget, QColor color) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, color);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

QColor ScreenColor(QPoint global) {
  return QGuiApplication::primaryScreen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixelColor(0, 0);
}

bool ShowsColor(QPoint global, QColor color) {
  return QTest::qWaitFor([&] { return ScreenColor(global) == color; }, 3000);
}

TEST(PalettesGuardOnX11, AModalDialogShowsAboveAFloatingPropertyBar) {
  if (QGuiApplication::platformName() != QStringLiteral("xcb"))
    GTEST_SKIP() << "needs an X server";
  const TWindowStacking stacking;
  QWidget main;
  main.setGeometry(100, 100, 900, 600);
  Fill(main, Qt::green);
  TOVTPropertyBarArea bar(&main);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

  TOVTDockFrame frame(TOVTDockFrameStyle::PropertyBar, QStringLiteral("buttons"));
  frame.setFixedSize(210, 30);
  frame.SetMinSize(QPointF(210, 30));
  Fill(frame, Qt::red);
  bar.AddPanel(&frame, false, TOVTPropertyBarZone::Floating);
  ASSERT_EQ(bar.WindowList().size(), 1u);
  QWidget* floating = bar.WindowList().front();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(floating));
  ASSERT_TRUE(stacking.StaysOnTop(floating));
  const QPoint middle = frame.mapToGlobal(frame.rect().center());
  ASSERT_TRUE(ShowsColor(middle, Qt::red)) << "the floating bar is above the main window";

  TPalettesGuard guard(std::make_shared<TWindowStacking>());
  TNoFloatingPalettes noDockWindows;
  guard.Enable(&noDockWindows, &bar);

  QDialog dialog(&main);
  dialog.setWindowModality(Qt::ApplicationModal);
  Fill(dialog, Qt::blue);
  dialog.setGeometry(QRect(middle - QPoint(150, 60), QSize(300, 120)));
  dialog.open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_FALSE(stacking.StaysOnTop(floating));
  EXPECT_EQ(guard.ChangedWindows(), std::vector<QWidget*>{floating});
  EXPECT_TRUE(floating->isVisible());
  EXPECT_TRUE(ShowsColor(middle, Qt::blue))
      << "the dialog is above the floating bar, not " << ScreenColor(middle).name().toStdString();

  // Back in the main window the bar stays on top again, above the main window.
  dialog.accept();
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return main.isActiveWindow(); }, 3000));
  EXPECT_TRUE(stacking.StaysOnTop(floating));
  EXPECT_TRUE(guard.ChangedWindows().empty());
  EXPECT_TRUE(ShowsColor(middle, Qt::red));
  guard.Disable();
  bar.DeletePanel(&frame);
}

} // namespace
