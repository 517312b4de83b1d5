#pragma once
// Enumerations of the error handler: the phase in which an error is reported.
// Their ordinals are stored in the program's files: keep the order and append only.

#include "engine/base/ZTK.EnumSet.h"

#include <QStringList>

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

// Where failures come from that no caller catches: the UI event loop, the brush engine.
enum class TExceptionSource : uint8_t { Application, PaintCore };

using TExceptionSources = TZTKEnumSet<TExceptionSource>;

// Installs and removes the program's handlers of failures that reach no caller. A source
// already in the wanted state is left alone; each answers whether it changed a source.
class IUnhandledExceptionHandler {
public:
  virtual ~IUnhandledExceptionHandler();
  virtual bool Enable(TExceptionSources sources) = 0;
  virtual bool Disable(TExceptionSources sources) = 0;
};

// Reports the exception being handled (std::current_exception) for a phase: logs it and
// shows the error window. With closeApplication the process ends after the window closed.
class IErrorHandler {
public:
  virtual ~IErrorHandler();
  virtual void ShowError(TErrorCode phase, bool closeApplication) = 0;
  void ShowError(TErrorCode phase) { ShowError(phase, false); }
  // The phase's message filled with args (for a file, its name, then the reason); a handler
  // that shows no arguments reports the phase alone.
  virtual void ShowError(TErrorCode phase, const QStringList& args);
};
