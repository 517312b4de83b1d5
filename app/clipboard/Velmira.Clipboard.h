#pragma once
// The program's clipboard: one piece of data that copy, cut and paste exchange, mirrored to
// the system clipboard (when the ExportClipboard preference is on) and taken from it when the
// main window is activated and another application changed it (ImportClipboard). The
// exchanges run as tasks off the caller's thread, one at a time; while one runs, new data is
// kept without being exported.

#include "app/clipboard/Velmira.Clipboard.Monitor.h"
#include "app/clipboard/Velmira.Clipboard.System.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Clipboard.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class TCommandTaskPool;

class TClipboard : public IClipboard {
public:
  // Runs a task off the calling thread; the task does not raise.
  using TStartTask = std::function<void(std::function<void()>)>;

  using Inject = TInject<IDocuments, IPreferences, ICheck>;
  // Over the Qt system clipboard, with tasks on a pool of its own.
  TClipboard(std::shared_ptr<IDocuments> documents, std::shared_ptr<IPreferences> preferences,
             std::shared_ptr<ICheck> check);
  TClipboard(std::shared_ptr<IDocuments> documents, std::shared_ptr<IPreferences> preferences,
             std::shared_ptr<ICheck> check, std::shared_ptr<ISystemClipboard> system, TStartTask startTask);
  // Waits for a running exchange, serving the main thread's calls meanwhile.
  ~TClipboard() override;
  TClipboard(const TClipboard&) = delete;
  TClipboard& operator=(const TClipboard&) = delete;

  // None also for bitmap data without pixels and for text without lines.
  TClipboardContent GetContent() override;
  // False, nothing changed, for no data.
  bool SetData(std::shared_ptr<IClipboardData> data) override;
  std::shared_ptr<IClipboardData> GetData() override;
  void ClearData() override;
  void ImportData() override;

  // Whether an exchange with the system clipboard is running.
  bool IsBusy() const { return FBusyCount.load() > 0; }

private:
  void ExportData();
  // Raises the busy count unless a task runs; false when one does.
  bool TryStart();
  void Run(const char* what, const std::function<void()>& task);

  std::mutex FLock;
  std::shared_ptr<IClipboardData> FData;
  std::atomic<int32_t> FBusyCount{0};
  std::shared_ptr<ISystemClipboard> FSystem;
  TClipboardMonitor FMonitor;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<IPreferences> FPreferences;
  std::shared_ptr<ICheck> FCheck;
  std::unique_ptr<TCommandTaskPool> FPool;
  TStartTask FStartTask;
};

void RegisterClipboardTypes();
