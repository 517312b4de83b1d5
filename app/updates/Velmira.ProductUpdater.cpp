/*
 * Runs the scheduled check and the installation, each through a new client made from the current
 * configuration. Both first claim FBusy and hold it to the end of the run. Configuration puts the
 * remembered index date and messages digest into the client's settings, and Remember takes the new
 * ones back from its library, from where SaveSession writes them out. FLock guards these two and
 * the time of the last check; the flags FAvailable and FBusy are atomic and are read without it.
 */
#include "app/updates/Velmira.ProductUpdater.h"

#include "app/environment/Velmira.Folders.h"
#include "app/updates/Velmira.Command.CheckForUpdates.h"
#include "app/updates/Velmira.ProductUpdater.Installer.h"
#include "app/updates/Velmira.ProductUpdater.Session.h"
#include "app/updates/Velmira.StartupWelcome.UpdateConsentMessage.h"
#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"
#include "core/Velmira.UpdaterBuild.h"

#include <QCoreApplication>
#include <QDir>

namespace {

using TUpdaterLog = TLog<TProductUpdater>;

constexpr qint64 CheckIntervalSeconds = 24 * 60 * 60;

// The fallback also stands in for a stored value that is not a boolean.
bool BooleanPreference(const IPreferences& preferences, TPreferencesEntry entry, bool fallback) {
  const TVariantValue value = preferences.GetValue(entry);
  return value.IsBoolean() ? value.AsBoolean() : fallback;
}

// Exactly one leading "-" or "/" is taken off before comparing: "/updateinstalled" matches
// "UpdateInstalled", "--UpdateInstalled" does not.
bool HasSwitch(const QStringList& arguments, const QString& name) {
  for (const QString& argument : arguments)
    if ((argument.startsWith(u'-') || argument.startsWith(u'/')) && argument.mid(1).compare(name, Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

// Releases the claim on the service whatever way the run ends.
struct TRelease {
  std::atomic<int32_t>& Busy;
  ~TRelease() { Busy.store(0); }
};

} // namespace

// Empty clock and libraries get the real ones. FLastCheck is set by calling FClock, so FClock has
// to stay declared before it in the class. As it starts at the present time, a program without a
// stored "LastCheck" waits a full day before its first scheduled check.
TProductUpdater::TProductUpdater(std::shared_ptr<IPreferences> preferences, std::shared_ptr<IUpdateAvailableForm> form,
                                 std::shared_ptr<IDocuments> documents,
                                 std::shared_ptr<IProductUpdaterConfiguration> configuration,
                                 std::shared_ptr<IProgress> progress, std::shared_ptr<ILocalization> localization,
                                 std::shared_ptr<IWelcomeMessagesHash> messagesHash, TClock clock,
                                 TLibraryFactory libraries)
    : FPreferences(std::move(preferences)), FUpdateAvailableForm(std::move(form)), FDocuments(std::move(documents)),
      FConfiguration(std::move(configuration)), FProgress(std::move(progress)), FLocalization(std::move(localization)),
      FMessagesHash(std::move(messagesHash)),
      FClock(clock ? std::move(clock) : TClock([] { return QDateTime::currentDateTimeUtc(); })),
      FLibraries(libraries ? std::move(libraries)
                           : TLibraryFactory([] { return std::make_unique<TRUPLibrary>(&TProductUpdaterInstaller::HandOver); })),
      FLastCheck(FClock()) {}

void TProductUpdater::Initialize() {
  if (!QCoreApplication::instance() || !HasSwitch(QCoreApplication::arguments(), QStringLiteral("UpdateInstalled")))
    return;
  try {
    TUpdaterLog::Info("Cleaning up update folder");
    const QDir folder(JoinPath(GetPublicDataPath(), QStringLiteral("Temp")));
    // Limited to plain files ending in ".download", so that other contents of the Temp folder
    // stay.
    for (const QString& name : folder.entryList({QStringLiteral("*.download")}, QDir::Files)) {
      TUpdaterLog::Verbose("Deleting setup file %s", folder.filePath(name));
      QFile::remove(folder.filePath(name));
    }
  } catch (const std::exception& e) {
    TUpdaterLog::Error(e, "Failed to clean-up update folder");
  }
}

bool TProductUpdater::LoadSession(const QMap<QString, QString>* values) {
  if (!values)
    return false;
  const std::lock_guard lock(FLock);
  // A missing "LastCheck" or "Available" keeps the present value, while a missing "Issued" or
  // "MessagesSha256" becomes empty further down.
  if (values->contains(QStringLiteral("LastCheck")))
    FLastCheck = QDateTime::fromSecsSinceEpoch(values->value(QStringLiteral("LastCheck")).toLongLong(), Qt::UTC);
  if (values->contains(QStringLiteral("Available"))) {
    const QString text = values->value(QStringLiteral("Available")).trimmed();
    bool number = false;
    // Any number but 0 means true, so the "-1" that SaveSession writes reads back as true; the
    // words True and False are taken in any case, and other text changes nothing.
    const qlonglong value = text.toLongLong(&number);
    if (number)
      FAvailable = value != 0;
    else if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
      FAvailable = true;
    else if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
      FAvailable = false;
  }
  FAcceptedIssued = values->value(QStringLiteral("Issued"));
  FMessagesSha256 = values->value(QStringLiteral("MessagesSha256"));
  return true;
}

bool TProductUpdater::SaveSession(QMap<QString, QString>* values) {
  if (!values)
    return false;
  const std::lock_guard lock(FLock);
  values->insert(QStringLiteral("LastCheck"), QString::number(FLastCheck.toSecsSinceEpoch()));
  values->insert(QStringLiteral("Available"), FAvailable ? QStringLiteral("-1") : QStringLiteral("0"));
  values->insert(QStringLiteral("Issued"), FAcceptedIssued);
  values->insert(QStringLiteral("MessagesSha256"), FMessagesSha256);
  return true;
}

QDateTime TProductUpdater::LastCheck() const {
  const std::lock_guard lock(FLock);
  return FLastCheck;
}

bool TProductUpdater::Claim() {
  // Swaps 0 for 1 in one atomic step, so of two threads arriving together one gets true. The
  // strong form does not fail without cause, which would skip a run although the service is idle.
  int32_t idle = 0;
  return FBusy.compare_exchange_strong(idle, 1);
}

TRUPClient4DConfiguration TProductUpdater::Configuration() {
  // Fetched before the lock is taken, so FLock is not held while the configuration object does its
  // work.
  TRUPClient4DConfiguration configuration = FConfiguration->Get();
  const std::lock_guard lock(FLock);
  configuration.AcceptedIssued = FAcceptedIssued;
  configuration.InstalledMessagesSha256 = FMessagesSha256;
  return configuration;
}

void TProductUpdater::Remember(const IRUPLibrary& library) {
  // Only a valid date and a non-empty digest replace what is remembered. A run that got no index
  // therefore leaves the earlier date in force, and with it the refusal of older indexes.
  const QString installed = library.InstalledMessagesSha256();
  {
    const std::lock_guard lock(FLock);
    if (library.AcceptedIssued().isValid())
      FAcceptedIssued = library.AcceptedIssued().toString(Qt::ISODate);
    if (!installed.isEmpty())
      FMessagesSha256 = installed;
  }
  // The welcome window trusts the per-user messages only with the digest of what was written.
  if (!installed.isEmpty() && FMessagesHash)
    FMessagesHash->RecordHash(QByteArray::fromHex(installed.toLatin1()));
}

void TProductUpdater::CheckScheduled() {
  if (!Claim())
    return;
  // Must follow a successful Claim: a run that released without owning the flag would open the
  // service while another run is still busy.
  const TRelease release{FBusy};
  TUpdaterLog::Verbose("Checking scheduled for updates");
  const QDateTime now = FClock();
  // Only a user who agreed is checked for; a last check in the future (a clock set back) is due.
  if (!BooleanPreference(*FPreferences, TPreferencesEntry::AutomaticUpdate, true) ||
      !BooleanPreference(*FPreferences, TPreferencesEntry::UpdateConsent, false))
    return;
  const QDateTime last = LastCheck();
  // With a last check 23 hours ago, elapsed is 82800, below 86400, and the check is skipped; at
  // exactly 86400 it is due.
  const qint64 elapsed = last.secsTo(now);
  if (elapsed >= 0 && elapsed < CheckIntervalSeconds)
    return;
  CheckNow();
  // Locked only now, because CheckNow takes FLock itself through Configuration and Remember, and a
  // std::mutex must not be locked twice by one thread. The time is stored after a failed check
  // too, so the next try comes a day later; an exception from CheckNow leaves the old time.
  const std::lock_guard lock(FLock);
  FLastCheck = now;
}

// Expects the caller to hold the claim; it does not take it itself.
void TProductUpdater::CheckNow() {
  TUpdaterLog::Info("Checking for updates...");
  const TRUPClient4DConfiguration configuration = Configuration();
  // With no address or no key nothing is asked of the network.
  if (configuration.UpdateUrl.isEmpty() || configuration.PublicKey.isEmpty()) {
    // Also drops an "Available" loaded from the session, which could not be acted on without an
    // address and key.
    FAvailable = false;
    return;
  }
  TProductUpdaterClient client(configuration, FLibraries());
  const TRUPResultOrError<bool> result = client.UpdateAvailable();
  FAvailable = result.Is(true);
  // Comes before the error is looked at, so that an index date the library accepted is kept even
  // if the check then failed. The library belongs to the client and has to be read while the
  // client lives.
  Remember(client.Library());
  TUpdaterLog::Info("Check for updates result: %s", FAvailable ? QStringLiteral("True") : QStringLiteral("False"));
  if (result.HasError())
    TUpdaterLog::Warning("RUP result: %s", RUPErrorName(result.Error));
}

TProductUpdaterInstallResult TProductUpdater::Install() {
  using R = TProductUpdaterInstallResult;
  if (!Claim())
    return R::Error;
  const TRelease release{FBusy};
  // Stays Error unless the outcome below says otherwise, which covers failed updates.
  R result = R::Error;
  try {
    TUpdaterLog::Info("Installing updates...");
    TProductUpdaterClient client(Configuration(), FLibraries());
    // Confirm and ShowProgress are called back from inside PerformUpdate, while this run still
    // holds the claim.
    const TRUPResultOrError<TRUPUpdateResult> outcome = client.PerformUpdate(
        [this](const QString& changelog) { return Confirm(changelog); },
        [this](TProgressStep step, bool active) { ShowProgress(step, active); });
    Remember(client.Library());
    if (!outcome.HasError())
      switch (outcome.Result) {
      case TRUPUpdateResult::Success:
      case TRUPUpdateResult::SuccessFinalizePending: result = R::Succesful; break;
      case TRUPUpdateResult::NothingToDo: result = R::NoUpdate; break;
      case TRUPUpdateResult::Cancelled: result = R::Cancelled; break;
      }
    // Only a cancelled update is still offered afterwards; after the other results the flag stays
    // false until a later check sets it.
    FAvailable = result == R::Cancelled;
    TUpdaterLog::Info("Installing updates result: %s", ProductUpdaterInstallResultName(result));
    if (outcome.HasError())
      TUpdaterLog::Warning("RUP result: %s", RUPErrorName(outcome.Error));
  } catch (...) {
    if (result != R::Succesful)
      FProgress->Hide();
    throw;
  }
  // After a success the progress is left on show. Otherwise it is hidden here, since ShowProgress
  // hides it only at the end of the checking step; the handler above does the same for exceptions.
  if (result != R::Succesful)
    FProgress->Hide();
  return result;
}

// The documents are closed only after the user agreed to the notes, so declining leaves them open.
// CloseAll runs on the main thread and its answer is waited for; false from it stops the update as
// well.
bool TProductUpdater::Confirm(const QString& changelog) {
  if (!FUpdateAvailableForm->Show(changelog))
    return false;
  return TMainThread::SynchronizeResult<bool>([this] { return FDocuments->CloseAll(); });
}

void TProductUpdater::ShowProgress(TProgressStep step, bool active) {
  // Indexed by the number of the step, so the texts have to stay in the order of TProgressStep.
  static const char* const texts[] = {"Checking for updates", "Downloading update", "Installing update"};
  if (active)
    FProgress->Show(FLocalization->TranslateText(QString::fromLatin1(texts[int(step)])), 0);
  else if (step == TProgressStep::Checking)
    FProgress->Hide();
}

void RegisterProductUpdaterTypes() {
  TTypesRegistry::Add<IProductUpdaterConfiguration, TProductUpdaterConfiguration>().AsSingleton();
  // Has to be one shared instance, since the busy flag, the availability and the session state are
  // its members: a second one could run beside the first.
  TTypesRegistry::Add<IProductUpdater, TProductUpdater>().AsSingleton();
  // Registered even in a build without the updates, unlike the command and the question below.
  RegisterProductUpdaterSessionTypes();
  if (!VelmiraWithUpdater)
    return;
  RegisterCheckForUpdatesCommand();
  RegisterUpdateConsentMessageTypes();
}
