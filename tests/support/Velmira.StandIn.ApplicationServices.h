#pragma once
// Stand-ins for the desktop shell, the keyboard state and the about and system information
// windows until those windows exist: each records what it was asked, and whether on the main
// thread. Safe to call from any thread.

#include "core/Core.MainThread.h"
#include "core/contracts/Velmira.Interfaces.AboutForm.h"
#include "core/contracts/Velmira.Interfaces.KeyboardState.h"
#include "core/contracts/Velmira.Interfaces.Shell.h"
#include "core/contracts/Velmira.Interfaces.SystemInformationForm.h"

#include <QList>
#include <QUrl>

#include <atomic>
#include <mutex>

class TStandInShell : public IShell {
public:
  bool OpenUrl(const QUrl& url) override {
    if (!TMainThread::IsMainThread()) OffMainThread = true;
    std::lock_guard lock(FLock);
    FOpened.append(url);
    return true;
  }
  QList<QUrl> Opened() const {
    std::lock_guard lock(FLock);
    return FOpened;
  }
  std::atomic<bool> OffMainThread{false};

private:
  mutable std::mutex FLock;
  QList<QUrl> FOpened;
};

class TStandInKeyboardState : public IKeyboardState {
public:
  bool IsControlDown() override { return ControlDown; }
  std::atomic<bool> ControlDown{false};
};

// Counts the times the window was shown.
template <class TForm>
class TStandInShownForm : public TForm {
public:
  void Show() override {
    if (!TMainThread::IsMainThread()) OffMainThread = true;
    ++Shown;
  }
  std::atomic<int> Shown{0};
  std::atomic<bool> OffMainThread{false};
};

using TStandInAboutForm = TStandInShownForm<IAboutForm>;
using TStandInSystemInformationForm = TStandInShownForm<ISystemInformationForm>;
