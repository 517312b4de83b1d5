/*
 * Periodically writes a recovery copy of each open document to the recovery folder and turns
 * outdated copies into backups. A timer tick takes snapshots on its own thread and hands them to
 * one pool task, which does the slow disk work; further ticks are refused until that task ends.
 * Both sides share a state object held by shared pointer, with a cancel flag, a running flag and
 * an idle event. A regular Release leaves only backups, so copies still found at a later start
 * point to a session that did not end properly.
 */
#include "app/errors/Velmira.RecoveryInformation.h"

#include "app/environment/Velmira.Folders.h"
#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"
#include "core/base/Core.SyncObjects.h"
#include "document/Core.DocumentData.Copier.h"
#include "document/Core.DocumentData.h"
#include "files/vmd/Core.VMD.FileSaver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace {

using TLogRecovery = TLog<TRecoveryInformation>;

const QRegularExpression& CopyPattern() {
  // At most nine digits, so the number always fits: 999999999 is below the limit of int32_t.
  // Backups end in ".bak" and do not match.
  static const QRegularExpression pattern(QStringLiteral("^Document-(\\d{1,9})\\.vmd$"));
  return pattern;
}

// The document number of a recovery copy's name; -1 for any other name.
int32_t CopyNumber(const QString& name) {
  const QRegularExpressionMatch match = CopyPattern().match(name);
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The recovery copies in the folder by document number.
std::map<int32_t, QString> ListCopies(const QString& folder) {
  std::map<int32_t, QString> copies;
  for (const QFileInfo& info : QDir(folder).entryInfoList({QStringLiteral("*.vmd")}, QDir::Files)) {
    const int32_t number = CopyNumber(info.fileName());
    if (number >= 0)
      copies.emplace(number, info.absoluteFilePath());
  }
  return copies;
}

// "Document-2.vmd" becomes "Document-2.bak", replacing an older backup.
void MakeBackup(const QString& file) {
  const QFileInfo info(file);
  const QString backup = info.dir().filePath(info.completeBaseName() + QStringLiteral(".bak"));
  // QFile::rename does not replace an existing file, so the older backup has to go first. If the
  // rename fails, the copy keeps its name and only a warning is logged.
  if (QFileInfo(backup).isFile())
    QFile::remove(backup);
  if (!QFile::rename(file, backup))
    TLogRecovery::Warning("Cannot turn %s into a backup", file);
}

struct TSnapshot {
  int32_t ID = 0;
  std::unique_ptr<TDocumentData> Copy;
};

} // namespace

// What the pool's writes share with the service; the writes hold it, so it outlives the
// service's last wait.
struct TRecoveryInformation::TState {
  std::shared_ptr<IDiskSpace> DiskSpace;
  // Read between two documents, so a cancelled task still finishes the copy it is writing.
  std::atomic<bool> Canceled{false};
  std::atomic<bool> Running{false};
  TEvent Idle;
  // Guards Written.
  std::mutex Lock;
  // The documents whose copies this session wrote.
  std::set<int32_t> Written;

  void Save(std::vector<TSnapshot>& snapshots);
  void WriteCopy(const QString& folder, TSnapshot& snapshot);
};

void TRecoveryInformation::TState::Save(std::vector<TSnapshot>& snapshots) {
  const QString folder = GetRecoveryPath();
  if (!QDir().mkpath(folder)) {
    TLogRecovery::Error("Cannot create the recovery folder %s", folder);
    return;
  }
  const int64_t available = DiskSpace->AvailableBytes(folder);
  // A negative answer does not stop the write; 0 up to and including MinFreeBytes does.
  if (available >= 0 && available <= MinFreeBytes) {
    TLogRecovery::Warning("Not enough disk space to create recovery information");
    return;
  }
  for (TSnapshot& snapshot : snapshots) {
    // Leaving here also skips the backup step below, which would otherwise run after an incomplete
    // round.
    if (Canceled)
      return;
    WriteCopy(folder, snapshot);
    // Frees each copy once it is written and not at the end of the round; the ID stays, as the
    // step below needs it.
    snapshot.Copy.reset();
  }
  // Copies of documents that are no longer open become backups.
  std::map<int32_t, QString> copies = ListCopies(folder);
  // With copies 1, 2 and 3 in the folder and documents 1 and 3 in the snapshots, only
  // Document-2.vmd becomes a backup.
  for (const TSnapshot& snapshot : snapshots)
    copies.erase(snapshot.ID);
  for (const auto& [number, file] : copies)
    MakeBackup(file);
}

void TRecoveryInformation::TState::WriteCopy(const QString& folder, TSnapshot& snapshot) {
  const QString file = QDir(folder).filePath(CopyName(snapshot.ID));
  {
    std::lock_guard lock(Lock);
    // insert reports true only for the first write of this ID in the session. A file already there
    // then stems from an earlier session and is kept as a backup; later rounds write to the name
    // without one.
    if (Written.insert(snapshot.ID).second && QFileInfo(file).isFile())
      MakeBackup(file);
  }
  TLogRecovery::Info("Creating recovery information for %d", snapshot.ID);
  TFileSaver saver(file, {TWriterBaseOption::Compression, TWriterBaseOption::Events, TWriterBaseOption::TextEx,
                          TWriterBaseOption::PersGrid, TWriterBaseOption::MirrorPainting, TWriterBaseOption::Exif});
  // A failure is logged and the round goes on with the next document.
  if (!saver.SaveDocument(snapshot.Copy.get(), TFileSaverVersion::Version5))
    TLogRecovery::Error("Error creating recovery information: %s", saver.FailureText());
}

TRecoveryInformation::TRecoveryInformation(std::shared_ptr<IPreferences> preferences, std::shared_ptr<ITools> tools,
                                           std::shared_ptr<IDocuments> documents,
                                           std::shared_ptr<ICommandFactory> commandFactory,
                                           std::shared_ptr<IDiskSpace> diskSpace)
    : FPreferences(std::move(preferences)), FTools(std::move(tools)), FDocuments(std::move(documents)),
      FCommandFactory(std::move(commandFactory)), FState(std::make_shared<TState>()) {
  FState->DiskSpace = std::move(diskSpace);
  // Starts signalled, so that waiting before the first write returns at once.
  FState->Idle.SetEvent();
}

TRecoveryInformation::~TRecoveryInformation() {
  FState->Canceled = true;
  // A write still running holds its own state; it reads no service of ours.
}

std::chrono::milliseconds TRecoveryInformation::IntervalOf(const QString& name) {
  static const std::pair<const char*, int> intervals[] = {
      {"Every5Minutes", 5}, {"Every10Minutes", 10}, {"Every15Minutes", 15}, {"Every30Minutes", 30}, {"Hourly", 60}};
  // "Hourly" gives 60 minutes; an unknown or empty name falls through to 10.
  for (const auto& [value, minutes] : intervals)
    if (name == QLatin1String(value))
      return std::chrono::minutes(minutes);
  return std::chrono::minutes(10);
}

QString TRecoveryInformation::CopyName(int32_t documentID) {
  return QStringLiteral("Document-%1.vmd").arg(documentID);
}

void TRecoveryInformation::Initialize() {
  const TVariantValue on = FPreferences->GetValue(TPreferencesEntry::RecoveryInfo);
  // A second call changes nothing while the timer exists, and a preference that is not a boolean
  // counts as off.
  if (FTimer || !on.IsBoolean() || !on.AsBoolean())
    return;
  const TVariantValue interval = FPreferences->GetValue(TPreferencesEntry::RecoveryInterval);
  FTimer = std::make_unique<QTimer>();
  FTimer->setInterval(IntervalOf(interval.IsText() ? interval.AsText() : QString()));
  // Capturing this is sound because the service owns the timer, and the connection ends with it.
  QObject::connect(FTimer.get(), &QTimer::timeout, [this] { Tick(); });
  FTimer->start();
}

bool TRecoveryInformation::IsBusy() const {
  if (FState->Running || !FCommandFactory->GetExecuting().isEmpty())
    return true;
  const std::shared_ptr<ITool> tool = FTools->GetActive();
  return tool && tool->GetInUse();
}

bool TRecoveryInformation::Tick() {
  try {
    const std::shared_ptr<ITool> tool = FTools->GetActive();
    // The playback tool blocks a round even when it is not in use, other tools only while they
    // are. A refused tick is not made up for; the next one comes after a full interval.
    if ((tool && tool->Name() == TToolName::Playback) || IsBusy() || FState->Canceled)
      return false;
    // The copies share the documents' tiles and are taken here, between two changes, so that
    // each is one consistent state of its document.
    auto snapshots = std::make_shared<std::vector<TSnapshot>>();
    for (const std::shared_ptr<IDocument>& document : FDocuments->GetAll()) {
      TDocumentData* data = document ? document->Data() : nullptr;
      if (!data || !FDocuments->Get(document->ID()))
        continue;
      snapshots->push_back({document->ID(), TDocumentDataCopier(*data).CopyTo(
                                                data->FileName(),
                                                {TDocumentCopierContent::Layer, TDocumentCopierContent::Impasto,
                                                 TDocumentCopierContent::Grid, TDocumentCopierContent::Selections,
                                                 TDocumentCopierContent::Events},
                                                QString(), false, QString(), 100)});
    }
    // Set before the task is queued: set inside it, a WaitIdle called in between would find the
    // event still signalled and return too early.
    FState->Running = true;
    FState->Idle.ResetEvent();
    QThreadPool::globalInstance()->start([state = FState, snapshots] {
      try {
        state->Save(*snapshots);
      } catch (const std::exception& e) {
        TLogRecovery::Error(e, "Error creating recovery information");
      } catch (...) {
        TLogRecovery::Error("Error creating recovery information");
      }
      // Also reached after a failure. The copies are freed and Running is cleared before the event
      // is set, so whoever wakes finds the round fully over.
      snapshots->clear();
      state->Running = false;
      state->Idle.SetEvent();
    });
    return true;
  } catch (const std::exception& e) {
    TLogRecovery::Error(e, "Error processing recovery interval");
  } catch (...) {
    TLogRecovery::Error("Error processing recovery interval");
  }
  return false;
}

bool TRecoveryInformation::WaitIdle(uint32_t timeoutMs) {
  return FState->Idle.WaitFor(timeoutMs) == TWaitResult::wrSignaled;
}

bool TRecoveryInformation::IsRunning() const { return bool(FTimer); }

void TRecoveryInformation::Release() {
  // Without a timer the service never ran: a crash's copies stay for the next start.
  if (!FTimer)
    return;
  FTimer->stop();
  // Cancelling comes before the wait, so that the wait covers at most the document being written
  // and not the whole list.
  FState->Canceled = true;
  if (!WaitIdle(ReleaseWaitMs))
    TLogRecovery::Warning("The recovery information is still being written");
  // Marks the service as stopped, so a second Release returns at its first test.
  FTimer.reset();
  for (const auto& [number, file] : ListCopies(GetRecoveryPath()))
    MakeBackup(file);
}

QStringList TRecoveryInformation::Get() {
  QStringList files;
  // The map orders by number, so Document-2 comes before Document-10, unlike in a sort by name.
  for (const auto& [number, file] : ListCopies(GetRecoveryPath()))
    files.append(file);
  return files;
}

void RegisterRecoveryInformationTypes() {
  // A singleton, since Release must find the timer that Initialize started.
  TTypesRegistry::Add<IRecoveryInformation, TRecoveryInformation>().AsSingleton();
}
