#pragma once
// The start-up task EnvironmentInit: checks that the program's and the user data folder's volumes have room and that
// the installation's files are there.

#include "app/environment/Velmira.DiskSpace.h"
#include "core/Core.Container.h"
#include "core/Velmira.StartupShutdown.Task.h"

#include "core/base/Core.Exception.h"

#include <cstdint>

// The least free space, in bytes, on either volume: 10 MiB.
inline constexpr int64_t MinimumFreeDiskSpace = 10485760;

class EOutOfMemoryError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

class EFileNotFoundError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

class TStartupShutdownEnvironmentInitTask : public TStartupShutdownTaskBase {
public:
  using Inject = TInject<IMessenger, IErrorHandler, IPreferences, IDiskSpace>;
  TStartupShutdownEnvironmentInitTask(std::shared_ptr<IMessenger> messenger,
                                      std::shared_ptr<IErrorHandler> errorHandler,
                                      std::shared_ptr<IPreferences> preferences, std::shared_ptr<IDiskSpace> diskSpace);

  TStartupShutdownTask Task() const override;
  // Sends "Initializing Application"; a failure is reported as StartupEnvironmentInit and ends the process.
  void Execute() override;

private:
  std::shared_ptr<IDiskSpace> FDiskSpace;
};

// Registers the task as IStartupShutdownTask under "TStartupShutdownEnvironmentInitTask".
void RegisterEnvironmentInitTypes();
