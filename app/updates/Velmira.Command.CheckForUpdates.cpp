/*
 * Runs an update on request and closes the program once the installer has come up. Execute does
 * the long work and leaves its decision in FTerminateApp; Update reads that flag afterwards and
 * schedules the closing of the main window.
 */
#include "app/updates/Velmira.Command.CheckForUpdates.h"

#include "commands/Velmira.Command.Helpers.h"
#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"

#include <QThreadPool>

#include <thread>

namespace {

const QString UpdaterProductName = QStringLiteral("Velmira");

} // namespace

// An empty waitForInstaller is replaced by the real wait, so FWaitForInstaller can be called
// without a test.
TCheckForUpdatesCommand::TCheckForUpdatesCommand(std::shared_ptr<IProductUpdater> updater,
                                                 std::shared_ptr<IDialogs> dialogs, std::shared_ptr<IProgress> progress,
                                                 std::shared_ptr<ILocalization> localization,
                                                 std::shared_ptr<IMainForm> mainForm,
                                                 TWaitForInstaller waitForInstaller,
                                                 std::chrono::milliseconds closeDelay)
    : FUpdater(std::move(updater)), FDialogs(std::move(dialogs)), FProgress(std::move(progress)),
      FLocalization(std::move(localization)), FMainForm(std::move(mainForm)),
      FWaitForInstaller(waitForInstaller ? std::move(waitForInstaller)
                                         : TWaitForInstaller([] { return TProductUpdaterInstaller::WaitForStart(); })),
      FCloseDelay(closeDelay) {}

TCanExecuteResult TCheckForUpdatesCommand::CanExecute(const std::shared_ptr<IDocument>&, const TCommandParameterPtr&) {
  return FUpdater->IsBusy() ? TCanExecuteResult::NotSupported : TCanExecuteResult::Ok;
}

bool TCheckForUpdatesCommand::Execute(const std::shared_ptr<IDocument>&, const TCommandParameterPtr&) {
  using R = TProductUpdaterInstallResult;
  // Both fields are reset before Install, so that an exception from it cannot leave the success of
  // an earlier run behind and make Update close the program.
  FInstallResult = R::NoUpdate;
  FTerminateApp = false;
  const R result = FUpdater->Install();
  FInstallResult = result;
  FTerminateApp = result == R::Succesful;
  // Only these two results are told here. The progress display is hidden first so that it does not
  // stand beside the message box.
  if (result == R::NoUpdate || result == R::Error) {
    HideProgress();
    if (result == R::NoUpdate)
      Tell("No updates are available. Your %s version is up to date.", TMsgDlgType::Information);
    else
      Tell("An unknown error occurred while checking for %s updates.", TMsgDlgType::Warning);
  }
  // The wait runs only after a successful Install. If the installer does not come up,
  // FTerminateApp is withdrawn and the program stays open, while FInstallResult keeps Succesful;
  // whether to close is therefore read from FTerminateApp.
  if (FTerminateApp && !FWaitForInstaller()) {
    HideProgress();
    Tell("An unknown error occurred while updating %s.", TMsgDlgType::Warning);
    FTerminateApp = false;
  }
  return true;
}

void TCheckForUpdatesCommand::Update(std::shared_ptr<IDocument>&) {
  if (!FTerminateApp)
    return;
  // The command has finished by the time the window closes and the shut-down runs.
  QThreadPool::globalInstance()->start([mainForm = FMainForm, delay = FCloseDelay] {
    // The delay is spent on a pool thread, so the main thread is not blocked. The task holds the
    // form and the delay itself and no pointer to the command, which may be gone by then.
    std::this_thread::sleep_for(delay);
    // The window must be closed on the main thread, so the call is queued back to it.
    TMainThread::Queue([mainForm] { mainForm->Close(); });
  });
}

void TCheckForUpdatesCommand::HideProgress() {
  if (FProgress->Visible())
    FProgress->Hide();
}

void TCheckForUpdatesCommand::Tell(const char* text, TMsgDlgType type) {
  FDialogs->MessageBox(FormatTranslated(*FLocalization, QString::fromLatin1(text), UpdaterProductName), type,
                       TMsgDlgButtons{TMsgDlgBtn::OK});
}

void RegisterCheckForUpdatesCommand() {
  TTypesRegistry::Add<ICommand, TCheckForUpdatesCommand>(CommandNameToString(TCommandName::CheckForUpdates));
}
