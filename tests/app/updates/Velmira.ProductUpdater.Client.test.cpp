#include "app/updates/Velmira.ProductUpdater.Client.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace UpdaterClientTests {

// A library that answers from its table and records each call as "Operation(product)".
class TScriptedLibrary : public IRUPLibrary {
public:
  explicit TScriptedLibrary(QStringList& calls) : FCalls(calls) {}
  QString GetVersion() override { return QStringLiteral("test"); }
  TRUPResultOrError<bool> Initialize(const TRUPClient4DConfiguration&) override {
    FCalls << QStringLiteral("Initialize");
    return {InitializeError == TRUPError::NoError, InitializeError};
  }
  TRUPResultOrError<bool> HasUpdate(const QString& product) override {
    FCalls << QStringLiteral("HasUpdate(%1)").arg(product);
    return product == UpdateMessagesProduct ? Messages : Offered;
  }
  TRUPResultOrError<QString> GetChangelog(const QString& product) override {
    FCalls << QStringLiteral("GetChangelog(%1)").arg(product);
    return Changelog;
  }
  TRUPResultOrError<bool> GetUpdate(const QString& product) override {
    FCalls << QStringLiteral("GetUpdate(%1)").arg(product);
    return Downloaded;
  }
  TRUPResultOrError<TRUPUpdateResult> InstallUpdate(const QString& product) override {
    FCalls << QStringLiteral("InstallUpdate(%1)").arg(product);
    return Installed;
  }
  TRUPResultOrError<bool> Finalize() override {
    FCalls << QStringLiteral("Finalize");
    return {true, TRUPError::NoError};
  }

  TRUPError InitializeError = TRUPError::NoError;
  TRUPResultOrError<bool> Messages{true, TRUPError::NoError};
  TRUPResultOrError<bool> Offered{true, TRUPError::NoError};
  TRUPResultOrError<QString> Changelog{QStringLiteral("--content:EN\nFEATURE: New brush"), TRUPError::NoError};
  TRUPResultOrError<bool> Downloaded{true, TRUPError::NoError};
  TRUPResultOrError<TRUPUpdateResult> Installed{TRUPUpdateResult::SuccessFinalizePending, TRUPError::NoError};

private:
  QStringList& FCalls;
};

struct TRun {
  QStringList Calls;
  QStringList Progress;
  QString Shown;
  TRUPResultOrError<TRUPUpdateResult> Result;
};

TRun Perform(const std::function<void(TScriptedLibrary&)>& script, bool confirm = true) {
  TRun run;
  {
    auto library = std::make_unique<TScriptedLibrary>(run.Calls);
    script(*library);
    TProductUpdaterClient client(TRUPClient4DConfiguration{}, std::move(library));
    run.Result = client.PerformUpdate(
        [&](const QString& changelog) {
          run.Shown = changelog;
          run.Calls << QStringLiteral("Confirm");
          return confirm;
        },
        [&](TProgressStep step, bool active) { run.Progress << QStringLiteral("%1%2").arg(int(step)).arg(active ? '+' : '-'); });
  }
  return run;
}

const QString Program = UpdateProgramProduct();

TEST(UpdaterClient, PerformUpdateKeepsTheCallOrderAndReportsTheInstallersAnswer) {
  const TRun run = Perform([](TScriptedLibrary&) {});
  EXPECT_EQ(run.Calls, (QStringList{"Initialize", "HasUpdate(wlcmsg)", "GetUpdate(wlcmsg)", "InstallUpdate(wlcmsg)",
                                    "HasUpdate(" + Program + ")", "GetChangelog(" + Program + ")", "Confirm",
                                    "GetUpdate(" + Program + ")", "InstallUpdate(" + Program + ")", "Finalize"}));
  EXPECT_EQ(run.Progress, (QStringList{"0+", "0-", "1+", "1-", "2+", "2-"}));
  EXPECT_EQ(run.Shown, QStringLiteral("--content:EN\nFEATURE: New brush"));
  EXPECT_TRUE(run.Result.Is(TRUPUpdateResult::SuccessFinalizePending));
}

TEST(UpdaterClient, OutcomesOfEachStep) {
  const struct {
    const char* Name;
    std::function<void(TScriptedLibrary&)> Script;
    bool Confirm;
    TRUPResultOrError<TRUPUpdateResult> Expected;
    const char* LastCall;
  } cases[] = {
      {"refused", [](TScriptedLibrary&) {}, false, {TRUPUpdateResult::Cancelled, TRUPError::NoError}, "Confirm"},
      {"nothing offered", [](TScriptedLibrary& l) { l.Offered = {false, TRUPError::NoError}; }, true,
       {TRUPUpdateResult::NothingToDo, TRUPError::NoError}, "HasUpdate"},
      {"check failed", [](TScriptedLibrary& l) { l.Offered = {false, TRUPError::Fatal}; }, true,
       {TRUPUpdateResult::NothingToDo, TRUPError::Fatal}, "HasUpdate"},
      {"download false", [](TScriptedLibrary& l) { l.Downloaded = {false, TRUPError::NoError}; }, true,
       {TRUPUpdateResult::NothingToDo, TRUPError::NoError}, "GetUpdate"},
      {"download failed", [](TScriptedLibrary& l) { l.Downloaded = {false, TRUPError::DownloadFailed}; }, true,
       {TRUPUpdateResult::NothingToDo, TRUPError::DownloadFailed}, "GetUpdate"},
      {"changelog failed", [](TScriptedLibrary& l) { l.Changelog = {QStringLiteral("x"), TRUPError::Fatal}; }, true,
       {TRUPUpdateResult::SuccessFinalizePending, TRUPError::NoError}, "InstallUpdate"},
  };
  for (const auto& c : cases) {
    const TRun run = Perform(c.Script, c.Confirm);
    EXPECT_EQ(run.Result.Result, c.Expected.Result) << c.Name;
    EXPECT_EQ(run.Result.Error, c.Expected.Error) << c.Name;
    EXPECT_TRUE(run.Calls.at(run.Calls.size() - 2).startsWith(QLatin1String(c.LastCall))) << c.Name;
  }
  EXPECT_TRUE(Perform([](TScriptedLibrary& l) { l.Changelog = {QStringLiteral("x"), TRUPError::Fatal}; }).Shown.isEmpty());
}

TEST(UpdaterClient, AFailedInitializeIsNotFinalizedAndMessagesGoFirst) {
  QStringList calls;
  {
    auto library = std::make_unique<TScriptedLibrary>(calls);
    library->InitializeError = TRUPError::Fatal;
    library->Messages = {false, TRUPError::NoError};
    library->Offered = {false, TRUPError::Fatal};
    TProductUpdaterClient client(TRUPClient4DConfiguration{}, std::move(library));
    EXPECT_EQ(client.UpdateAvailable().Error, TRUPError::Fatal);
  }
  EXPECT_EQ(calls, (QStringList{"Initialize", "HasUpdate(wlcmsg)", "HasUpdate(" + Program + ")"}));
}

} // namespace UpdaterClientTests
