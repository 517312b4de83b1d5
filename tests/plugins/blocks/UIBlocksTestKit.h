#pragma once
// The user-facing blocks over a plug-in interface of their own, as if a call of the library
// "/plugins/tp.plg" were running: a session on that interface, the string buffer, a
// localisation that marks its translations, dialogs that the tests answer and the stand-ins
// of the windows not built yet.

#include "plugins/Core.Plugin.Blocks.h"
#include "plugins/Core.Plugin.Loader.h"
#include "plugins/Core.Plugin.Registry.h"
#include "plugins/Core.Plugin.h"
#include "plugins/Velmira.PluginHost.Session.h"
#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "tests/plugins/PluginHostTestKit.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.StandIn.PluginPages.h"

#include <gtest/gtest.h>

class TUIBlocksTest : public ::testing::Test {
protected:
  TUIBlocksTest() {
    FSession->Initialize(&FInterface);
    FInterface.Loader().Current().FModule = QStringLiteral("/plugins/tp.plg");
    AddRegistered("tp.filter");
  }
  ~TUIBlocksTest() override { FSession->Release(); }

  void AddRegistered(const QByteArray& name) {
    auto item = std::make_unique<TPluginRegistryItem>(name, QStringLiteral("/plugins/tp.plg"), TPluginKind::Filter,
                                                      TPluginProperties(), TPluginSelectors(), AllPluginColorModes(),
                                                      TPluginFeatures(), FilterPluginEntries("Filters", "Blur"));
    ASSERT_TRUE(FInterface.Registry().Add(item));
  }
  // The number of error lines that contain `part`.
  int Errors(const QString& part) const { return Count(TZTKLoggerSeverity::Error, part); }
  int Warnings(const QString& part) const { return Count(TZTKLoggerSeverity::Warning, part); }
  int Count(TZTKLoggerSeverity severity, const QString& part) const {
    int count = 0;
    for (const TLoggedLine& line : FLog.Lines())
      count += line.Severity == severity && line.Msg.contains(part);
    return count;
  }

  TLoggerCapture FLog;
  TPluginInterface FInterface;
  std::shared_ptr<TPluginHostSession> FSession = std::make_shared<TPluginHostSession>();
  std::shared_ptr<TPluginHostStringBuffer> FStrings = std::make_shared<TPluginHostStringBuffer>();
  std::shared_ptr<TTestLocalization> FLocalization = std::make_shared<TTestLocalization>();
  std::shared_ptr<TFakeDialogs> FDialogs = std::make_shared<TFakeDialogs>();
  std::shared_ptr<TStandInProgress> FProgress = std::make_shared<TStandInProgress>();
};
