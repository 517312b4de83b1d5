// The palettes guard: modal windows and pop-up forms send the floating palette windows back,
// ordinary windows bring them to the front again; hidden windows are left alone, each window
// is listed once, and a destroyed window drops out of the list.

#include "ui/docking/Velmira.Palettes.Guard.h"

#include "ui/controls/OVT.FMX.PropertyBarArea.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Records what the guard asks; OnChange runs inside each change.
class TRecordingStacking : public IWindowStacking {
public:
  // One request to change a window's stacking. DialogVisible is sampled at the moment of the call,
  // which lets a test tell whether the palettes moved before or after the dialog appeared.
  struct TCall {
    QWidget* Window;
    bool OnTop;
    bool DialogVisible;
  };
  // A window counts as staying on top until it has been sent back, so new windows need no setup.
  bool StaysOnTop(const QWidget* window) const override { return !Back.contains(window); }
  void SetStaysOnTop(QWidget* window, bool onTop) override {
    // Whether the system shows the dialog's window already.
    const bool mapped = Dialog != nullptr && Dialog->windowHandle() != nullptr && Dialog->windowHandle()->isVisible();
    // Recorded before OnChange runs, so calls made from inside it come later in the list.
    Calls.push_back({window, onTop, mapped});
    if (onTop)
      Back.removeAll(window);
    else
      Back.append(window);
    // Runs after Back is updated, so a nested activation finds the new stacking state.
    if (OnChange)
      OnChange();
  }
  std::vector<TCall> Calls;
  QList<const QWidget*> Back;
  QWidget* Dialog = nullptr;
  std::function<void()> OnChange;
};

class TWindows : public IPaletteWindowSource {
public:
  std::vector<QWidget*> FloatingWindows() const override { return Windows; }
  std::vector<QWidget*> Windows;
};

class PalettesGuard : public testing::Test {
protected:
  void SetUp() override {
    // Three top-level tool windows are listed but only the first two are shown; the third is there
    // to prove that hidden windows are skipped.
    for (auto& window : FPalettes) {
      window = std::make_unique<QWidget>(nullptr, Qt::Tool);
      FSource.Windows.push_back(window.get());
    }
    FPalettes[0]->show();
    FPalettes[1]->show();
    FMain.show();
  }
  // Delivers the activation directly and synchronously, so the guard has reacted by the time this
  // returns and no real focus change is needed.
  void Activate(QWidget& window) {
    QEvent event(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &event);
  }
  // The expected list in source order, written out by hand and not computed from the windows'
  // state.
  std::vector<QWidget*> Visible() const { return {FPalettes[0].get(), FPalettes[1].get()}; }

  // Must stay above FGuard, whose initialiser uses it. The fixture keeps its own pointer to read
  // the recorded calls.
  std::shared_ptr<TRecordingStacking> FStacking = std::make_shared<TRecordingStacking>();
  TPalettesGuard FGuard{FStacking};
  TWindows FSource;
  TOVTPropertyBarArea FBarArea;
  std::unique_ptr<QWidget> FPalettes[3];
  QWidget FMain;
};

TEST_F(PalettesGuard, SendsVisibleWindowsBackOnceAndBringsThemFrontInOrder) {
  FGuard.Enable(&FSource, &FBarArea);
  FGuard.SendToBack();
  // Both visible windows are already listed, so the second request adds nothing and the total
  // stays at two calls.
  FGuard.SendToBack();
  EXPECT_EQ(FGuard.ChangedWindows(), Visible()) << "the hidden window keeps its state and is not listed";
  ASSERT_EQ(FStacking->Calls.size(), 2u);
  FGuard.BringToFront();
  EXPECT_TRUE(FGuard.ChangedWindows().empty());
  ASSERT_EQ(FStacking->Calls.size(), 4u);
  // Calls 0 and 1 were the send-backs; 2 and 3 bring the windows forward in the same order, which
  // keeps their order relative to each other.
  EXPECT_EQ(FStacking->Calls[2].Window, FPalettes[0].get());
  EXPECT_TRUE(FStacking->Calls[2].OnTop);
  EXPECT_EQ(FStacking->Calls[3].Window, FPalettes[1].get());
}

TEST_F(PalettesGuard, DoesNothingWithoutItsAreas) {
  FGuard.SendToBack();
  EXPECT_TRUE(FStacking->Calls.empty());
  FGuard.Enable(&FSource, &FBarArea);
  FGuard.Disable();
  // Disabling twice must be harmless.
  FGuard.Disable();
  FGuard.SendToBack();
  EXPECT_TRUE(FStacking->Calls.empty());
  EXPECT_FALSE(FGuard.IsEnabled());
}

TEST_F(PalettesGuard, AModalWindowSendsThePalettesBackBeforeItShowsAndTheMainWindowBringsThemFront) {
  FGuard.Enable(&FSource, &FBarArea);
  // Enabling twice must not make the guard react twice: showing the dialog below still gives two
  // calls, one for each visible palette.
  FGuard.Enable(&FSource, &FBarArea);
  QDialog dialog;
  dialog.setWindowModality(Qt::ApplicationModal);
  // Lets the recorder note for each call whether the dialog's native window is already visible.
  FStacking->Dialog = &dialog;
  dialog.show();
  ASSERT_EQ(FStacking->Calls.size(), 2u);
  EXPECT_FALSE(FStacking->Calls[0].OnTop);
  EXPECT_FALSE(FStacking->Calls[0].DialogVisible) << "before the dialog is shown";
  Activate(dialog);
  EXPECT_EQ(FStacking->Calls.size(), 2u) << "a listed window is not sent back twice";
  dialog.hide();
  // Activating an ordinary window is what brings the palettes forward, adding two calls to the
  // first two.
  Activate(FMain);
  EXPECT_TRUE(FGuard.ChangedWindows().empty());
  ASSERT_EQ(FStacking->Calls.size(), 4u);
  EXPECT_TRUE(FStacking->Calls[3].OnTop);
  FGuard.Disable();
  dialog.show();
  EXPECT_EQ(FStacking->Calls.size(), 4u) << "a disabled guard watches nothing";
}

TEST_F(PalettesGuard, APopupFormSendsBackAndAnOrdinaryWindowBringsFront) {
  FGuard.Enable(&FSource, &FBarArea);
  QWidget popup(nullptr, Qt::Tool);
  // The popup has the same window flag as a palette, so the object name is what sets it apart.
  popup.setObjectName(TPalettesGuard::PopupFormName);
  Activate(popup);
  EXPECT_EQ(FGuard.ChangedWindows(), Visible());
  // A palette window counts as an ordinary window here, so clicking one also restores the others.
  Activate(*FPalettes[0]);
  EXPECT_TRUE(FGuard.ChangedWindows().empty());
}

TEST_F(PalettesGuard, IgnoresActivationsItsOwnChangesCause) {
  FGuard.Enable(&FSource, &FBarArea);
  // Each stacking change now activates the main window, as a window system may do. If the guard
  // reacted, it would bring windows forward in the middle of sending them back: the list would
  // shrink and the calls would exceed two.
  FStacking->OnChange = [this] { Activate(FMain); };
  FGuard.SendToBack();
  EXPECT_EQ(FGuard.ChangedWindows(), Visible());
  EXPECT_EQ(FStacking->Calls.size(), 2u);
}

TEST_F(PalettesGuard, ADestroyedWindowLeavesTheList) {
  FGuard.Enable(&FSource, &FBarArea);
  FGuard.SendToBack();
  // The source drops its raw pointer before the widget is deleted, so it cannot hand out a
  // dangling one. The guard's own list has to notice the deletion by itself.
  FSource.Windows.erase(FSource.Windows.begin());
  FPalettes[0].reset();
  EXPECT_EQ(FGuard.ChangedWindows(), std::vector<QWidget*>{FPalettes[1].get()});
  FGuard.BringToFront();
  // Two send-backs and one bring-forward; the destroyed window gets no call.
  ASSERT_EQ(FStacking->Calls.size(), 3u);
  EXPECT_EQ(FStacking->Calls[2].Window, FPalettes[1].get());
}

} // namespace
