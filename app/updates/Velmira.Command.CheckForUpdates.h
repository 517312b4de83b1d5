#pragma once
// The command CheckForUpdates (Help > Check for Updates...): asks the updater to check, show the
// release notes and hand the package to the installer; tells the user when nothing was found or
// something failed; and once the installer runs, closes the program so that it can be replaced.

#include "app/updates/Velmira.ProductUpdater.Installer.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.MainForm.h"
#include "core/contracts/Velmira.Interfaces.ProductUpdater.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"

#include <chrono>
#include <functional>

class TCheckForUpdatesCommand : public ICommand {
public:
  // Answers whether the installer came up; the program closes only then.
  using TWaitForInstaller = std::function<bool()>;

  using Inject = TInject<IProductUpdater, IDialogs, IProgress, ILocalization, IMainForm>;
  TCheckForUpdatesCommand(std::shared_ptr<IProductUpdater> updater, std::shared_ptr<IDialogs> dialogs,
                          std::shared_ptr<IProgress> progress, std::shared_ptr<ILocalization> localization,
                          std::shared_ptr<IMainForm> mainForm, TWaitForInstaller waitForInstaller = {},
                          std::chrono::milliseconds closeDelay = std::chrono::milliseconds(1000));

  // NotSupported while the updater checks or installs.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // Worker thread: one message box for every outcome but an installed or declined update.
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // Main thread: after an installation start, closes the main window a moment later.
  void Update(std::shared_ptr<IDocument>& document) override;

  TProductUpdaterInstallResult InstallResult() const { return FInstallResult; }
  bool TerminateApp() const { return FTerminateApp; }

private:
  void HideProgress();
  void Tell(const char* text, TMsgDlgType type);

  std::shared_ptr<IProductUpdater> FUpdater;
  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IMainForm> FMainForm;
  TWaitForInstaller FWaitForInstaller;
  std::chrono::milliseconds FCloseDelay;
  TProductUpdaterInstallResult FInstallResult = TProductUpdaterInstallResult::NoUpdate;
  bool FTerminateApp = false;
};

// Registers the command as ICommand under "CheckForUpdates".
void RegisterCheckForUpdatesCommand();
