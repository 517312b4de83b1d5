/*
 * Drives the update library through one check or one installation. Both public operations
 * initialise the library first, then refresh the welcome messages, then turn to the program
 * itself. Each library call passes through Logged, which leaves the result as it was, and the long
 * steps of an installation also pass through RunStep, which reports their start and end.
 */
#include "app/updates/Velmira.ProductUpdater.Client.h"

#include "core/Core.Logging.h"

#include <QDir>

namespace {

using TClientLog = TLog<TProductUpdaterClient>;

QString BooleanText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

// Logs a step's result, its error's name or its value as text, and hands it on.
template <typename T, typename TText>
TRUPResultOrError<T> Logged(const TRUPResultOrError<T>& result, TFormatFor<QString, QString> failed,
                            TFormatFor<QString, QString> done, const QString& product, const TText& text) {
  if (result.HasError())
    TClientLog::Verbose(failed, product, RUPErrorName(result.Error));
  else
    TClientLog::Verbose(done, product, QString(text(result.Result)));
  return result;
}

// Reports the step as active, runs it and reports it as inactive. The end is sent by a destructor,
// so it follows a normal return as well as an exception. The progress function must not throw on
// that second call, since an exception leaving a destructor ends the program. An empty progress
// function is skipped.
template <typename T> T RunStep(const TProductUpdaterClient::TProgressProc& progress, TProgressStep step,
                                const std::function<T()>& run) {
  if (progress)
    progress(step, true);
  struct TEnd {
    const TProductUpdaterClient::TProgressProc& Progress;
    TProgressStep Step;
    ~TEnd() {
      if (Progress)
        Progress(Step, false);
    }
  } end{progress, step};
  return run();
}

} // namespace

TProductUpdaterClient::TProductUpdaterClient(const TRUPClient4DConfiguration& configuration,
                                             std::unique_ptr<IRUPLibrary> library)
    : FConfiguration(configuration), FLibrary(std::move(library)) {}

// Finalize is the counterpart of a successful Initialize only.
TProductUpdaterClient::~TProductUpdaterClient() {
  if (FInitialized)
    FLibrary->Finalize();
}

// Does nothing once the library is initialised. A failure is not returned: FInitialized stays
// false, so the next call tries again.
void TProductUpdaterClient::EnsureInitialized() {
  if (FInitialized)
    return;
  // The folder is created before the library starts; mkpath also makes missing parents and accepts
  // an existing folder.
  if (!FConfiguration.TempFolder.isEmpty())
    QDir().mkpath(FConfiguration.TempFolder);
  FInitialized = !FLibrary->Initialize(FConfiguration).HasError();
}

TRUPResultOrError<bool> TProductUpdaterClient::HasUpdate(const QString& product) {
  return Logged(FLibrary->HasUpdate(product), "RUP check result for %s: %s", "Check for %s result: %s", product,
                BooleanText);
}

TRUPResultOrError<QString> TProductUpdaterClient::GetChangelog(const QString& product) {
  return Logged(FLibrary->GetChangelog(product), "RUP changelog result for %s: %s", "Changelog for %s result: %s",
                product, [](const QString& text) { return text; });
}

TRUPResultOrError<bool> TProductUpdaterClient::GetUpdate(const QString& product) {
  return Logged(FLibrary->GetUpdate(product), "RUP download result for %s: %s", "Download for %s result: %s", product,
                BooleanText);
}

TRUPResultOrError<TRUPUpdateResult> TProductUpdaterClient::InstallUpdate(const QString& product) {
  return Logged(FLibrary->InstallUpdate(product), "RUP installation result for %s: %s",
                "Installation for %s result: %s", product, RUPUpdateResultName);
}

// Is(true) demands a result without error, so a failed check or download ends this quietly. The
// installation result is dropped too, so an error result here does not stop the program's own
// update.
void TProductUpdaterClient::UpdateWelcomeMessages() {
  if (HasUpdate(UpdateMessagesProduct).Is(true) && GetUpdate(UpdateMessagesProduct).Is(true))
    InstallUpdate(UpdateMessagesProduct);
}

TRUPResultOrError<bool> TProductUpdaterClient::UpdateAvailable() {
  EnsureInitialized();
  UpdateWelcomeMessages();
  return HasUpdate(UpdateProgramProduct());
}

// Stops at the first step that fails or has nothing to offer; the download starts only after the
// user has agreed.
TRUPResultOrError<TRUPUpdateResult> TProductUpdaterClient::PerformUpdate(const TConfirmationFunc& confirm,
                                                                        const TProgressProc& progress) {
  using TResult = TRUPResultOrError<TRUPUpdateResult>;
  EnsureInitialized();
  UpdateWelcomeMessages();
  const QString program = UpdateProgramProduct();
  const TRUPResultOrError<bool> offered =
      RunStep<TRUPResultOrError<bool>>(progress, TProgressStep::Checking, [&] { return HasUpdate(program); });
  if (offered.HasError())
    return RUPUpdateResultFromError(offered.Error);
  if (!offered.Result)
    return TResult::FromValue(TRUPUpdateResult::NothingToDo);
  // A changelog that cannot be fetched becomes an empty text, and the user is still asked.
  const QString changelog = GetChangelog(program).ValueOr(QString());
  // Without a confirmation function the update counts as cancelled, so nothing is installed
  // unasked.
  if (!confirm || !confirm(changelog))
    return TResult::FromValue(TRUPUpdateResult::Cancelled);
  const TRUPResultOrError<bool> downloaded =
      RunStep<TRUPResultOrError<bool>>(progress, TProgressStep::Downloading, [&] { return GetUpdate(program); });
  // A download that answers false without an error gives NothingToDo with NoError, so HasError()
  // is false for the caller; a DownloadFailed error gives NothingToDo with DownloadFailed.
  if (downloaded.HasError() || !downloaded.Result)
    return RUPUpdateResultFromError(downloaded.Error);
  return RunStep<TResult>(progress, TProgressStep::Installing, [&] { return InstallUpdate(program); });
}
