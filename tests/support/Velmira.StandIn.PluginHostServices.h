/*
 * Answers service calls from public fields that a test sets beforehand or reads afterwards; the
 * classes share no state. Only the progress class uses a mutex and atomics, so the others need
 * their callers to keep threads apart.
 */
#pragma once
// Stand-ins for the services the plug-in host block reaches (progress window, painting
// colours, colour dialog, main window, screen and product information), until the
// application shell and the main window offer them. Each records what it was asked.

#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.MainForm.h"
#include "core/contracts/Velmira.Interfaces.ProductInfo.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"

#include <QStringList>

#include <atomic>
#include <mutex>

// Thread-safe: plug-ins may report progress from many threads.
class TStandInProgress : public IProgress {
public:
  // Shows do not nest: after two calls, a single Hide makes Visible return false. Text and Steps
  // keep the latest call's values, while ShowCount adds up.
  bool Show(const QString& text, int32_t steps) override {
    std::lock_guard lock(FLock);
    ++ShowCount;
    Text = text;
    Steps = steps;
    FVisible = true;
    return true;
  }
  bool Hide() override {
    std::lock_guard lock(FLock);
    ++HideCount;
    FVisible = false;
    return true;
  }
  // Takes no lock. The two atomics change one after the other, so a reader may see the new step
  // with the old count, and with several threads LastStep is the last one stored, not the highest.
  void Update(int32_t step) override { LastStep.store(step); UpdateCount.fetch_add(1); }
  void Step() override {}
  bool Visible() override {
    std::lock_guard lock(FLock);
    return FVisible;
  }

  int32_t ShowCount = 0;
  int32_t HideCount = 0;
  QString Text;
  int32_t Steps = 0;
  std::atomic<int32_t> LastStep{-1};
  std::atomic<int32_t> UpdateCount{0};

private:
  std::mutex FLock;
  bool FVisible = false;
};

class TStandInColors : public IColors {
public:
  bool LoadSession(const TSessionValues&) override { return true; }
  bool SaveSession(TSessionValues&) override { return true; }
  TColorRGB8 GetForegroundColor() override { return Foreground; }
  void SetForegroundColor(TColorRGB8 color) override { Foreground = color; }
  TColorRGB8 GetBackgroundColor() override { return Background; }
  void SetBackgroundColor(TColorRGB8 color) override { Background = color; }
  TColorRGB8 GetActiveColor() override { return Foreground; }
  void SetActiveColor(TColorRGB8 color) override { Foreground = color; }
  // The active colour is permanently the foreground: SetActive is ignored, so SetActiveColor
  // writes Foreground whatever was selected before.
  TActiveColor GetActive() override { return TActiveColor::Foreground; }
  void SetActive(TActiveColor) override {}
  bool GetCloneMode() override { return false; }
  void SetCloneMode(bool) override {}
  void SwapColors() override { std::swap(Foreground, Background); }
  void DefaultColors() override { Foreground = {0, 0, 0}, Background = {255, 255, 255}; }

  TColorRGB8 Foreground{0, 0, 0};
  TColorRGB8 Background{255, 255, 255};
};

// Confirms with Answer when Confirm is set, otherwise cancels.
class TStandInColorDialog : public IColorDialog {
public:
  // The caption is recorded on cancel too, but color then keeps the caller's value.
  bool Show(const QString& caption, TColorRGB8& color, TColorDialogOptions) override {
    Captions << caption;
    if (Confirm)
      color = Answer;
    return Confirm;
  }

  bool Confirm = true;
  TColorRGB8 Answer{1, 2, 3};
  QStringList Captions;
};

class TStandInMainFormInfo : public IMainForm {
public:
  TRect GetLocation() override { return Location; }
  uint64_t GetHandle() override { return Handle; }

  TRect Location;
  uint64_t Handle = 0;
};

class TStandInScreen : public IScreen {
public:
  // Scale is written even when Known is false, so only the return value tells whether it counts.
  bool GetScale(double& scale) override {
    scale = Scale;
    return Known;
  }
  QPointF GetCursorPos() override { return CursorPos; }

  bool Known = true;
  double Scale = 1.0;
  QPointF CursorPos;
};

class TStandInProductInfo : public IProductInfo {
public:
  QString Name() override { return QStringLiteral("Velmira"); }
  int32_t VersionMajor() override { return Major; }
  int32_t VersionMinor() override { return Minor; }
  int32_t VersionRelease() override { return Release; }
  // The fourth part is fixed at 0, so the default fields give 7.0.8.0.
  QString Version() override { return QStringLiteral("%1.%2.%3.0").arg(Major).arg(Minor).arg(Release); }

  int32_t Major = 7;
  int32_t Minor = 0;
  int32_t Release = 8;
};
