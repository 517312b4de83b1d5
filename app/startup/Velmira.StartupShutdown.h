#pragma once
// The start-up and shut-down sequencer: runs the tasks of each sequence in its fixed
// order, announces every task it ran, and reports a failure of the sequence as a whole.

#include "app/startup/Velmira.StartupJobs.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

// The two orders. These tables, not the order of the kinds' values, decide them.
inline constexpr std::array<TStartupShutdownTask, 13> StartupTasks{
    TStartupShutdownTask::PreInit,     TStartupShutdownTask::EnvironmentInit,  TStartupShutdownTask::DefaultInit,
    TStartupShutdownTask::ZTKInit,     TStartupShutdownTask::PaintCoreInit,    TStartupShutdownTask::FontsInit,
    TStartupShutdownTask::PluginInit,  TStartupShutdownTask::PresetsInit,      TStartupShutdownTask::ToolsInit,
    TStartupShutdownTask::DevicesInit, TStartupShutdownTask::UserInterfaceInit, TStartupShutdownTask::SessionInit,
    TStartupShutdownTask::PostInit};
inline constexpr std::array<TStartupShutdownTask, 8> ShutdownTasks{
    TStartupShutdownTask::PreRelease,     TStartupShutdownTask::PluginRelease,
    TStartupShutdownTask::PresetsRelease, TStartupShutdownTask::DefaultRelease,
    TStartupShutdownTask::SessionRelease, TStartupShutdownTask::UserInterfaceRelease,
    TStartupShutdownTask::DevicesRelease, TStartupShutdownTask::PostRelease};

// A task that runs beside and the task that first uses what it makes: the sequence waits for
// the first before it runs the second. The fonts service itself waits for the list when asked
// before it is there, and the text tool takes the default font the list picks only when its
// font is first asked for; the session's documents and text layers need it from the start.
struct TBesideStartupJoin {
  TStartupShutdownTask Task;
  TStartupShutdownTask FirstUser;
};
inline constexpr std::array<TBesideStartupJoin, 1> BesideStartupJoins{
    {{TStartupShutdownTask::FontsInit, TStartupShutdownTask::SessionInit}}};

// Not a singleton: each resolution makes a sequencer with task objects of its own. Runs on
// the main thread. The start-up tasks that run beside (RunsBeside) start on workers as soon as
// the first task has run (it sets up the folders, preferences and logging they use); the
// sequence goes on without them, waits for one only before its first user in the sequence
// (BesideStartupJoins), and each is announced once it has finished.
class TStartupShutdown : public IStartupShutdown {
public:
  using Inject = TInject<IErrorHandler, IMessenger, TAll<IStartupShutdownTask>, TStartupJobs>;
  // `tasks`: one object per registered task class, in registration order.
  TStartupShutdown(std::shared_ptr<IErrorHandler> errorHandler, std::shared_ptr<IMessenger> messenger,
                   std::vector<std::shared_ptr<IStartupShutdownTask>> tasks, std::shared_ptr<TStartupJobs> jobs);

  // A failure that escapes a task (a kind without a task among them) is reported for the
  // phase Startup with the request to close the application.
  void Startup() override;
  // Waits for the tasks still running beside first. A failure that escapes a task is reported
  // for the phase Shutdown; the remaining tasks are skipped and the caller goes on closing.
  void Shutdown() override;

private:
  // Executes the first task of the kind, then announces it. A kind without a task raises
  // ENotImplementedError "Task <kind> is not implemented".
  void Run(TStartupShutdownTask kind);
  void RunAll(std::span<const TStartupShutdownTask> table);
  // The first task of the kind, or null.
  std::shared_ptr<IStartupShutdownTask> First(TStartupShutdownTask kind) const;
  // Starts the tasks of the table that run beside; answers their kinds.
  std::vector<TStartupShutdownTask> StartBeside(std::span<const TStartupShutdownTask> table);

  std::shared_ptr<IErrorHandler> FErrorHandler;
  std::shared_ptr<IMessenger> FMessenger;
  std::vector<std::shared_ptr<IStartupShutdownTask>> FTasks;
  std::shared_ptr<TStartupJobs> FJobs;
};

// Registers the sequencer as IStartupShutdown, not as a singleton.
void RegisterStartupShutdownTypes();
