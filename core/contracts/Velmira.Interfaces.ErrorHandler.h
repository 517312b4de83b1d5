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
