#include "app/updates/Velmira.Command.CheckForUpdates.h"

#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.StandIn.Localization.h"

#include "core/Core.MainThread.h"

#include <QElapsedTimer>

#include <thread>

#include <gtest/gtest.h>

namespace CheckForUpdatesTests {

using R = TProductUpdaterInstallResult;

class TScriptedUpdater : public IProductUpdater {
public:
  void Initialize() override {}
  bool LoadSession(const QMap<QString, QString>*) override { return true; }
  bool SaveSession(QMap<QString, QString>*) override { return true; }
  void CheckScheduled() override {}
  TProductUpdaterInstallResult Install() override {
    ++Installs;
    return Result;
  }
  bool IsBusy() override { return Busy; }
  bool HasUpdate() override { return false; }
  R Result = R::NoUpdate;
  bool Busy = false;
  int Installs = 0;
};

class TShownProgress : public IProgress {
public:
  bool Show(const QString&, int32_t) override { return Shown = true; }
  bool Hide() override {
    ++Hides;
    Shown = false;
    return true;
  }
  void Update(int32_t) override {}
  void Step() override {}
  bool Visible() override { return Shown; }
  bool Shown = true;
  int Hides = 0;
};

class TClosingMainForm : public IMainForm {
public:
  TRect GetLocation() override { return {}; }
  uint64_t GetHandle() override { return 0; }
  void Close() override { ++Closes; }
  std::atomic<int> Closes{0};
};

struct TRun {
  std::shared_ptr<TScriptedUpdater> Updater = std::make_shared<TScriptedUpdater>();
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  std::shared_ptr<TShownProgress> Progress = std::make_shared<TShownProgress>();
  std::shared_ptr<TClosingMainForm> MainForm = std::make_shared<TClosingMainForm>();
  bool InstallerStarts = true;
  int Waits = 0;
  TCheckForUpdatesCommand Command{Updater, Dialogs, Progress, std::make_shared<TStandInLocalization>(), MainForm,
                                  [this] {
                                    ++Waits;
                                    return InstallerStarts;
                                  },
                                  std::chrono::milliseconds(0)};
  QStringList Run() {
    EXPECT_TRUE(Command.Execute(nullptr, nullptr));
    QStringList texts;
    for (const TFakeDialogs::TBox& box : Dialogs->Boxes())
      texts << box.Message;
    return texts;
  }
};

TEST(CheckForUpdatesCommand, EveryOutcomeButAnInstalledOrDeclinedUpdateEndsInOneBox) {
  struct TCase {
    R Result;
    bool InstallerStarts;
    const char* Text;
    std::optional<TMsgDlgType> Type;
    bool Terminate;
  };
  const TCase cases[] = {
      {R::NoUpdate, true, "No updates are available. Your Velmira version is up to date.", TMsgDlgType::Information, false},
      {R::Error, true, "An unknown error occurred while checking for Velmira updates.", TMsgDlgType::Warning, false},
      {R::Cancelled, true, nullptr, std::nullopt, false},
      {R::Succesful, true, nullptr, std::nullopt, true},
      {R::Succesful, false, "An unknown error occurred while updating Velmira.", TMsgDlgType::Warning, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(ProductUpdaterInstallResultName(c.Result).toStdString() + (c.InstallerStarts ? "" : " no installer"));
    TRun run;
    run.Updater->Result = c.Result;
    run.InstallerStarts = c.InstallerStarts;
    const QStringList boxes = run.Run();
    EXPECT_EQ(run.Command.InstallResult(), c.Result);
    EXPECT_EQ(run.Command.TerminateApp(), c.Terminate);
    EXPECT_EQ(run.Waits, c.Result == R::Succesful ? 1 : 0);
    if (!c.Text) {
      EXPECT_TRUE(boxes.isEmpty());
      EXPECT_EQ(run.Progress->Hides, 0) << "the display stays until the program closes or the updater hid it";
      continue;
    }
    ASSERT_EQ(boxes, QStringList{QString::fromLatin1(c.Text)});
    EXPECT_EQ(run.Dialogs->Boxes()[0].Type, c.Type);
    EXPECT_EQ(run.Dialogs->Boxes()[0].Buttons, TMsgDlgButtons{TMsgDlgBtn::OK});
    EXPECT_EQ(run.Progress->Hides, 1);
  }
}

TEST(CheckForUpdatesCommand, CannotRunWhileTheUpdaterIsBusy) {
  TRun run;
  EXPECT_EQ(run.Command.CanExecute(nullptr, nullptr), TCanExecuteResult::Ok);
  run.Updater->Busy = true;
  EXPECT_EQ(run.Command.CanExecute(nullptr, nullptr), TCanExecuteResult::NotSupported);
}

TEST(CheckForUpdatesCommand, OnlyAStartedInstallerClosesTheMainWindowAfterTheCommand) {
  for (const bool starts : {true, false}) {
    TRun run;
    run.Updater->Result = R::Succesful;
    run.InstallerStarts = starts;
    run.Run();
    std::shared_ptr<IDocument> none;
    run.Command.Update(none);
    QElapsedTimer waited;
    waited.start();
    while (starts && run.MainForm->Closes == 0 && waited.elapsed() < 10000) {
      TMainThread::CheckSynchronize();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(run.MainForm->Closes, starts ? 1 : 0);
  }
}

} // namespace CheckForUpdatesTests
