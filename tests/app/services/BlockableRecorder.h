#pragma once
// Blockable objects of every kind and a palettes guard that write their calls into one list,
// registered as instances in a container of their own.

#include "core/Core.Container.h"
#include "core/Core.MainThread.h"
#include "core/base/Core.Exception.h"
#include "core/contracts/Velmira.Interfaces.PalettesGuard.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"

#include <QStringList>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>

class TBlockableRecorder : public IBlockableMainMenu, public IBlockablePalette, public IBlockableDocumentSwitching,
                           public IBlockableMainWindow, public IPalettesGuard {
public:
  void BlockMainMenu(const TBlockExceptions& exceptions) override { Record(QStringLiteral("BlockMainMenu"), 0, +1, exceptions); }
  void UnblockMainMenu() override { Record(QStringLiteral("UnblockMainMenu"), 0, -1); }
  void BlockPalette(const TBlockExceptions& exceptions) override {
    Record(QStringLiteral("BlockPalette"), 1, +1, exceptions);
    if (ThrowOnBlockPalette)
      throw EVelmiraError("palette failed");
  }
  void UnblockPalette() override { Record(QStringLiteral("UnblockPalette"), 1, -1); }
  void BlockDocumentSwitching() override { Record(QStringLiteral("BlockDocumentSwitching"), 2, +1); }
  void UnblockDocumentSwitching() override { Record(QStringLiteral("UnblockDocumentSwitching"), 2, -1); }
  void BlockMainWindow() override { Record(QStringLiteral("BlockMainWindow"), 3, +1); }
  void UnblockMainWindow() override { Record(QStringLiteral("UnblockMainWindow"), 3, -1); }
  void SendToBack() override { Record(QStringLiteral("SendToBack"), -1, 0); }
  void BringToFront() override { Record(QStringLiteral("BringToFront"), -1, 0); }

  QStringList Calls() const {
    std::lock_guard lock(FLock);
    return FCalls;
  }
  void ClearCalls() {
    std::lock_guard lock(FLock);
    FCalls.clear();
  }
  // How many times each kind is blocked right now (block calls less unblock calls).
  int State(TInteraction interaction) const { return FState[std::size_t(interaction)].load(); }
  bool AllOnMainThread() const { return FAllOnMain.load(); }
  // Whether an object was ever blocked twice or unblocked while not blocked.
  bool EverUnbalanced() const { return FUnbalanced.load(); }

  bool ThrowOnBlockPalette = false;

  // Registers this object under all five contracts in a container of its own.
  static std::shared_ptr<TContainer> MakeContainer(const std::shared_ptr<TBlockableRecorder>& recorder, bool guard = true) {
    auto container = std::make_shared<TContainer>();
    container->RegisterInstance<IBlockableMainMenu>(recorder);
    container->RegisterInstance<IBlockablePalette>(recorder);
    container->RegisterInstance<IBlockableDocumentSwitching>(recorder);
    container->RegisterInstance<IBlockableMainWindow>(recorder);
    if (guard)
      container->RegisterInstance<IPalettesGuard>(recorder);
    container->Build();
    return container;
  }

private:
  void Record(const QString& call, int kind, int delta, const TBlockExceptions& exceptions = {}) {
    if (!TMainThread::IsMainThread())
      FAllOnMain = false;
    if (kind >= 0) {
      const int state = FState[std::size_t(kind)] += delta;
      if (state < 0 || state > 1)
        FUnbalanced = true;
    }
    std::lock_guard lock(FLock);
    FCalls.append(exceptions.isEmpty() ? call : call + QLatin1Char('[') + exceptions.join(QLatin1Char(',')) + QLatin1Char(']'));
  }
  mutable std::mutex FLock;
  QStringList FCalls;
  std::array<std::atomic<int>, 4> FState{};
  std::atomic<bool> FAllOnMain{true};
  std::atomic<bool> FUnbalanced{false};
};
