#pragma once
// Enumerations of the error handler: the phase in which an error is reported.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

enum class TErrorCode : uint8_t {
  Startup, StartupPreInit, StartupDefaultInit, StartupZTKInit, StartupUserInterfaceInit, Shutdown,
  ExecuteCommand, UnhandledException, MainFormInit, MainFormRelease, ExecuteCommandInternal,
  StartupPluginInit, StartupSession, ShutdownDefaultRelease, ShutdownPluginRelease,
  ShutdownSessionRelease, StartupShowMainForm, ReadingFile, StartupToolsInit, StartupPresetsInit,
  ShutdownPresetsRelease, StartupShowWelcome, StartupPostInit, StartupPaintCoreInit, ShutdownPostRelease,
  WritingFile, StartupFontsInit, StartupDevicesInit, ShutdownDevicesRelease, ShutdownPreRelease,
  StartupEnvironmentInit
};

// Reports the exception being handled (std::current_exception) for a phase: logs it and
// shows the error window. With closeApplication the process ends after the window closed.
class IErrorHandler {
public:
  virtual ~IErrorHandler();
  virtual void ShowError(TErrorCode phase, bool closeApplication) = 0;
  void ShowError(TErrorCode phase) { ShowError(phase, false); }
};
