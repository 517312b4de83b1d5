#pragma once
// Shared pieces of the plug-in tests: the built test plug-ins, whether a library is
// loaded (asked with RTLD_NOLOAD, which loads nothing), a plug-in interface with the
// host's refused names, and the scenario block the test plug-ins read.

#include "tests/Velmira.TestPaths.h"
#include "plugins/Core.Plugin.Blocks.h"
#include "plugins/Core.Plugin.Collector.h"
#include "plugins/Core.Plugin.Loader.h"
#include "plugins/Core.Plugin.MainBlock.h"
#include "plugins/Core.Plugin.RegisterBlock.h"
#include "plugins/Core.Plugin.h"
#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/plugins/TestPlugin.Scenario.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>

inline QString TestPlugin(const char* name) {
  return QStringLiteral(VELMIRA_TEST_PLUGINS "/%1.plg").arg(QLatin1String(name));
}

inline bool IsLoaded(const QString& path) {
  void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD);
  if (handle)
    dlclose(handle);
  return handle != nullptr;
}

// Whether some logged line contains `part`.
inline bool Logged(const TLoggerCapture& log, const QString& part) {
  for (const TLoggedLine& line : log.Lines())
    if (line.Msg.contains(part))
      return true;
  return false;
}

class TPluginTest : public ::testing::Test {
protected:
  TPluginTest() {
    FInterface.RefusedNames() = {"VELMIRA_FORMAT_READORA", "VELMIRA_FORMAT_WRITEORA", "VELMIRA_EXTENSION_EXIF",
                                 "VELMIRA_EXTENSION_BOOSTER"};
  }

  // Hands the scenario to the test plug-ins for the calls that follow.
  void UseScenario() { FInterface.Blocks().Add(TP_SCENARIO_BLOCK, &FScenario); }

  TPluginRegistry& Registry() { return FInterface.Registry(); }
  TPluginLoader& Loader() { return FInterface.Loader(); }
  TPluginMainBlock& Main() { return *FInterface.MainBlock().Block(); }
  TPluginRegisterBlock& Register() { return *FInterface.RegisterBlock().Block(); }

  TLoggerCapture FLog;
  TPluginInterface FInterface;
  TTestScenario FScenario{};
  QTemporaryDir FDir;
};
