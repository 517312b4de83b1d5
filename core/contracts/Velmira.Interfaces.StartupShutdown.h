#pragma once
// The start-up and shut-down contract: the task kinds, one task, the sequencer that runs
// them in their fixed orders, and the messages it sends.

#include "core/contracts/Velmira.Interfaces.Messenger.h"

#include <QString>
#include <cstdint>

// The task kinds. Their value names are also the texts of the sequencer's failure message.
enum class TStartupShutdownTask : uint8_t {
  PreInit, EnvironmentInit, DefaultInit, PresetsInit, ZTKInit, PluginInit, UserInterfaceInit,
  SessionInit, ToolsInit, PaintCoreInit, FontsInit, DevicesInit, PostInit, PluginRelease,
  DefaultRelease, PresetsRelease, SessionRelease, UserInterfaceRelease, DevicesRelease, PostRelease,
  PreRelease
};

// The kind's value name, "PreInit" through "PreRelease".
QString StartupShutdownTaskName(TStartupShutdownTask task);

// One area of the program initialised or released by one task.
class IStartupShutdownTask {
public:
  virtual ~IStartupShutdownTask();
  // The kind this object performs.
  virtual TStartupShutdownTask Task() const = 0;
  virtual void Execute() = 0;
  // Whether the task may run on a worker beside the main thread's tasks: it touches no widget,
  // hands its status to the main thread without waiting for it, and whoever uses what it
  // makes waits for it first.
  virtual bool RunsBeside() const { return false; }
};

// Runs the start-up or the shut-down tasks in their fixed orders.
class IStartupShutdown {
public:
  virtual ~IStartupShutdown();
  virtual void Startup() = 0;
  virtual void Shutdown() = 0;
};

// Sent after each task has run, with the task's kind.
class TStartupShutdownTaskExecutedMessage : public TNotifyMessageOf<TStartupShutdownTask> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};

// A task's status text; tasks send it with true.
class TStartupShutdownStatusChangedMessage : public TNotifyMessageOf<QString, bool> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};
