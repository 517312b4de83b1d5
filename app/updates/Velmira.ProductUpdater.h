#pragma once
// The product updater service: the daily background check (only once the user agreed, with an
// address and a key set), the installation run after the user read the notes and every document
// could be closed, and what both remember across sessions. Checks and installations never
// overlap: each claims the service by turning its busy flag from 0 to 1 or does not run.

#include "app/updates/Velmira.ProductUpdater.Client.h"
#include "app/updates/Velmira.ProductUpdater.Configuration.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.ProductUpdater.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/contracts/Velmira.Interfaces.WelcomeMessagesHash.h"

#include <QDateTime>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class TProductUpdater : public IProductUpdater {
public:
  using TClock = std::function<QDateTime()>;
  // Makes the update library of one client; the tests' own stands in for the real one.
  using TLibraryFactory = std::function<std::unique_ptr<IRUPLibrary>()>;

  // The welcome messages' hash learns of every "Messages.dat" the updater installs, so that the
  // welcome window trusts it; without one, the installed file waits for the next start's check.
  using Inject = TInject<IPreferences, IUpdateAvailableForm, IDocuments, IProductUpdaterConfiguration, IProgress,
                         ILocalization, IWelcomeMessagesHash>;
  TProductUpdater(std::shared_ptr<IPreferences> preferences, std::shared_ptr<IUpdateAvailableForm> form,
                  std::shared_ptr<IDocuments> documents, std::shared_ptr<IProductUpdaterConfiguration> configuration,
                  std::shared_ptr<IProgress> progress, std::shared_ptr<ILocalization> localization,
                  std::shared_ptr<IWelcomeMessagesHash> messagesHash = nullptr, TClock clock = {},
                  TLibraryFactory libraries = {});

  // With the switch "UpdateInstalled" on the command line, removes what the update left in its
  // folder.
  void Initialize() override;
  // "LastCheck" (seconds since 1970 UTC), "Available" ("-1"/"0"), and the newest accepted
  // index's "Issued" and the installed messages' "MessagesSha256".
  bool LoadSession(const QMap<QString, QString>* values) override;
  bool SaveSession(QMap<QString, QString>* values) override;
  void CheckScheduled() override;
  TProductUpdaterInstallResult Install() override;
  bool IsBusy() override { return FBusy.load() != 0; }
  bool HasUpdate() override { return FAvailable.load(); }

  QDateTime LastCheck() const;

private:
  bool Claim();
  TRUPClient4DConfiguration Configuration();
  void Remember(const IRUPLibrary& library);
  void CheckNow();
  bool Confirm(const QString& changelog);
  void ShowProgress(TProgressStep step, bool active);

  std::shared_ptr<IPreferences> FPreferences;
  std::shared_ptr<IUpdateAvailableForm> FUpdateAvailableForm;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<IProductUpdaterConfiguration> FConfiguration;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IWelcomeMessagesHash> FMessagesHash;
  TClock FClock;
  TLibraryFactory FLibraries;
  mutable std::mutex FLock;
  QDateTime FLastCheck;
  QString FAcceptedIssued;
  QString FMessagesSha256;
  std::atomic<bool> FAvailable{false};
  std::atomic<int32_t> FBusy{0};
};

// Registers the service as the singleton of IProductUpdater, its configuration, its session
// entry, and, in a build with the updates, the command CheckForUpdates and the start-up question
// whether to check daily.
void RegisterProductUpdaterTypes();

