/*
 * Holds the program's one piece of clipboard data under a lock and exchanges it with the system
 * clipboard in tasks. SetData stores first and then tries to export; ImportData goes the other way
 * once the monitor reports a change. Both claim the single busy slot through TryStart, and Run
 * frees it when the task ends, so a successful TryStart must be followed by one Run. The tasks use
 * this object's members, so the destructor waits for them first.
 */
#include "app/clipboard/Velmira.Clipboard.h"

#include "app/clipboard/Velmira.Clipboard.Exporter.h"
#include "app/clipboard/Velmira.Clipboard.Importer.h"
#include "app/clipboard/Velmira.Clipboard.QtSystem.h"
#include "commands/Velmira.CommandTasks.h"
#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"

namespace {

// Content() alone decides the casts below, so a data class may answer Bitmap or Text only if it
// really is that type.
TClipboardContent ContentOf(const IClipboardData* data) {
  if (!data)
    return TClipboardContent::None;
  switch (data->Content()) {
    case TClipboardContent::Bitmap:
      return static_cast<const TClipboardBitmapData*>(data)->Pixel->Empty() ? TClipboardContent::None
                                                                             : TClipboardContent::Bitmap;
    case TClipboardContent::Text:
      // The lines are joined without a separator, so two empty lines count as None, while an empty
      // line and "a" count as Text.
      return static_cast<const TClipboardTextData*>(data)->Lines.join(QString()).isEmpty() ? TClipboardContent::None
                                                                                            : TClipboardContent::Text;
    case TClipboardContent::None: break;
  }
  return TClipboardContent::None;
}

} // namespace

TClipboard::TClipboard(std::shared_ptr<IDocuments> documents, std::shared_ptr<IPreferences> preferences,
                       std::shared_ptr<ICheck> check)
    : TClipboard(std::move(documents), std::move(preferences), std::move(check),
                 std::make_shared<TQtSystemClipboard>(), {}) {}

// FMonitor is built from *FSystem: system must not be null, and FSystem must stay declared before
// FMonitor.
TClipboard::TClipboard(std::shared_ptr<IDocuments> documents, std::shared_ptr<IPreferences> preferences,
                       std::shared_ptr<ICheck> check, std::shared_ptr<ISystemClipboard> system, TStartTask startTask)
    : FSystem(std::move(system)), FMonitor(*FSystem), FDocuments(std::move(documents)),
      FPreferences(std::move(preferences)), FCheck(std::move(check)), FStartTask(std::move(startTask)) {
  // An empty startTask, as the shorter constructor passes, gets a pool owned here. The lambda
  // holds only its raw pointer, so FStartTask must not be called once FPool is reset.
  if (!FStartTask) {
    FPool = std::make_unique<TCommandTaskPool>();
    FStartTask = [pool = FPool.get()](std::function<void()> task) { pool->Start(std::move(task)); };
  }
}

TClipboard::~TClipboard() {
  // A task may be handing its work to the main thread, which is this one at shut-down.
  WaitRunningMainThreadQueue([this] { return !IsBusy(); });
  FPool.reset();
  std::lock_guard lock(FLock);
  FData.reset();
}

TClipboardContent TClipboard::GetContent() {
  std::lock_guard lock(FLock);
  return ContentOf(FData.get());
}

bool TClipboard::SetData(std::shared_ptr<IClipboardData> data) {
  if (!data)
    return false;
  {
    std::lock_guard lock(FLock);
    FData = std::move(data);
  }
  // Called after the lock is released: ExportData reaches GetContent, which takes FLock itself,
  // and a std::mutex cannot be locked twice by one thread.
  ExportData();
  return true;
}

// The caller shares ownership, so the data it got outlives a later SetData or ClearData.
std::shared_ptr<IClipboardData> TClipboard::GetData() {
  std::lock_guard lock(FLock);
  return FData;
}

void TClipboard::ClearData() {
  std::lock_guard lock(FLock);
  FData.reset();
}

// Check and claim are one atomic step, 0 to 1, so of two threads arriving together only one gets
// true.
bool TClipboard::TryStart() {
  int32_t idle = 0;
  return FBusyCount.compare_exchange_strong(idle, 1);
}

// The task runs later and keeps what as a bare pointer, so pass a string literal or something that
// lives as long.
void TClipboard::Run(const char* what, const std::function<void()>& task) {
  FStartTask([this, what, task] {
    try {
      task();
    } catch (const std::exception& error) {
      TLog<TClipboard>::Warning(error, Format("Clipboard %s failed", QString::fromLatin1(what)));
    } catch (...) {
      TLog<TClipboard>::Warning("Clipboard %s failed", QString::fromLatin1(what));
    }
    // Reached after a caught exception too; otherwise one failed exchange would block all later
    // ones.
    --FBusyCount;
  });
}

void TClipboard::ExportData() {
  if (GetContent() == TClipboardContent::None)
    return;
  if (!FPreferences->GetValue(TPreferencesEntry::ExportClipboard).AsBoolean())
    return;
  // Claimed last, because returning after this without Run would leave the slot taken.
  if (!TryStart())
    return;
  Run("export", [this] {
    // Whatever happens, the program's own write is not a change to import back.
    struct TResetMonitor {
      TClipboardMonitor& Monitor;
      ~TResetMonitor() { Monitor.Reset(); }
    } reset{FMonitor};
    // The data is fetched when the task runs, so a SetData made after the start but before this
    // point is exported as well.
    TClipboardExporter(*FSystem, FDocuments, FCheck).SetDataToOSClipboard(GetData());
  });
}

void TClipboard::ImportData() {
  // Only an early exit: another exchange may still begin after it, and TryStart below settles
  // that.
  if (IsBusy() || !FMonitor.HasChanged())
    return;
  if (!FPreferences->GetValue(TPreferencesEntry::ImportClipboard).AsBoolean())
    return;
  if (!TryStart())
    return;
  Run("import", [this] {
    // Reset before the read, so that a change arriving during the read is not marked as seen.
    FMonitor.Reset();
    // No data from the importer leaves the present data in place. A result is stored directly, not
    // through SetData, which would try to export it back.
    if (std::shared_ptr<IClipboardData> data = TClipboardImporter(*FSystem, FCheck).GetDataFromOSClipboard()) {
      std::lock_guard lock(FLock);
      FData = std::move(data);
    }
  });
}

void RegisterClipboardTypes() { TTypesRegistry::Add<IClipboard, TClipboard>().AsSingleton(); }
