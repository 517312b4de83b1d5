#include "app/startup/Velmira.StartupWelcome.UpdateAvailableMessage.h"

#include "core/base/Core.Exception.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"
#include "tests/support/Velmira.RecordingMenuCommands.h"

#include <gtest/gtest.h>

namespace UpdateStepTests {

// An updater that answers as the test says and counts the installations it was asked for.
class TFakeUpdater : public IProductUpdater {
public:
  void Initialize() override {}
  bool LoadSession(const QMap<QString, QString>*) override { return true; }
  bool SaveSession(QMap<QString, QString>*) override { return true; }
  void CheckScheduled() override {}
  TProductUpdaterInstallResult Install() override {
    ++Installs;
    if (Raises)
      throw EVelmiraError("download failed");
    return Result;
  }
  bool IsBusy() override { return false; }
  bool HasUpdate() override { return Available; }

  bool Available = false;
  bool Raises = false;
  TProductUpdaterInstallResult Result = TProductUpdaterInstallResult::Succesful;
  int Installs = 0;
};

// Only an offered update is installed; a successful installation closes the program, any
// other outcome lets the start go on, and a failure is reported.
TEST(UpdateAvailableStep, InstallsAnOfferedUpdateAndClosesTheProgramOnlyOnSuccess) {
  struct TCase {
    const char* Name;
    bool Available;
    TProductUpdaterInstallResult Result;
    bool Raises;
    bool Shown;
    int Installs;
    bool Closes;
    bool Reported;
  };
  using R = TProductUpdaterInstallResult;
  const TCase cases[] = {
      {"nothing offered", false, R::Succesful, false, false, 0, false, false},
      {"installed", true, R::Succesful, false, true, 1, true, false},
      {"declined", true, R::Cancelled, false, false, 1, false, false},
      {"no update after all", true, R::NoUpdate, false, false, 1, false, false},
      {"failed", true, R::Error, false, false, 1, false, false},
      {"raised", true, R::Succesful, true, false, 1, false, true},
  };
  for (const TCase& c : cases) {
    auto updater = std::make_shared<TFakeUpdater>();
    updater->Available = c.Available;
    updater->Result = c.Result;
    updater->Raises = c.Raises;
    auto errors = std::make_shared<TRecordingErrorHandler>();
    auto commands = std::make_shared<TRecordingMenuCommands>();
    TUpdateAvailableMessage step(updater, errors, commands);
    EXPECT_EQ(step.Priority(), 300);
    EXPECT_EQ(step.Show(), c.Shown) << c.Name;
    EXPECT_EQ(updater->Installs, c.Installs) << c.Name;
    EXPECT_EQ(commands->Executed, c.Closes ? QStringList{"TCloseAppCommand"} : QStringList()) << c.Name;
    ASSERT_EQ(errors->Reports.size(), c.Reported ? 1u : 0u) << c.Name;
    if (c.Reported) {
      EXPECT_EQ(errors->Reports[0].Phase, TErrorCode::ExecuteCommand);
      EXPECT_EQ(errors->Reports[0].Message, "download failed");
    }
  }
  TUpdateAvailableMessage unwired(nullptr, std::make_shared<TRecordingErrorHandler>(),
                                  std::make_shared<TRecordingMenuCommands>());
  EXPECT_FALSE(unwired.Show());
}

}  // namespace UpdateStepTests
