#pragma once
// Copies every open document into the user's recovery folder at the chosen interval, as
// "Document-<id>.vmd". A tick takes the copies on the main thread between commands (while a
// command runs or a tool is in use it waits for the next tick), and only the writing runs on
// the thread pool, each file replaced atomically so that a write cut short keeps the old copy.
// A copy this session did not write (a crash's) becomes a backup before it is first replaced;
// at a normal shut-down every copy becomes a backup. Writer failures are logged, never shown.

#include "app/environment/Velmira.DiskSpace.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.RecoveryInformation.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QTimer;

class TRecoveryInformation : public IRecoveryInformation {
public:
  // Free bytes at or below which no copy is written (less than 100 MiB).
  static constexpr int64_t MinFreeBytes = 104'857'599;
  static constexpr uint32_t ReleaseWaitMs = 300'000;

  using Inject = TInject<IPreferences, ITools, IDocuments, ICommandFactory, IDiskSpace>;
  TRecoveryInformation(std::shared_ptr<IPreferences> preferences, std::shared_ptr<ITools> tools,
                       std::shared_ptr<IDocuments> documents, std::shared_ptr<ICommandFactory> commandFactory,
                       std::shared_ptr<IDiskSpace> diskSpace);
  ~TRecoveryInformation() override;

  void Initialize() override;
  void Release() override;
  QStringList Get() override;

  // One tick of the timer (main thread): answers whether a write was started.
  bool Tick();
  // Waits until no write runs; false when timeout passed first.
  bool WaitIdle(uint32_t timeoutMs);
  bool IsRunning() const;

  // The interval a RecoveryInterval value stands for; ten minutes for an unknown name.
  static std::chrono::milliseconds IntervalOf(const QString& name);
  static QString CopyName(int32_t documentID);

private:
  struct TState;
  bool IsBusy() const;

  std::shared_ptr<IPreferences> FPreferences;
  std::shared_ptr<ITools> FTools;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::unique_ptr<QTimer> FTimer;
  std::shared_ptr<TState> FState;
};

void RegisterRecoveryInformationTypes();
