#pragma once
// A plug-in host that runs scripted filters instead of plug-in libraries, over the host's real
// filter-data store. A filter behaves as a plug-in does: run with its dialog it stores the
// settings the user chose; run silently it reads the stored ones; either way it paints the
// active layer with a pattern seeded by the first settings byte, recorded as one history entry
// when asked for an undo step, and records what it reports changed in the document's change set
// as the host's call frame does. Every run is recorded. Safe to call from worker threads.

#include "commands/Velmira.Command.Helpers.h"
#include "core/base/Core.Exception.h"
#include "core/contracts/Velmira.Interfaces.PluginHost.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "plugins/Velmira.PluginHost.FilterData.h"
#include "plugins/Velmira.PluginHost.h"
#include "tests/support/Velmira.DocumentSnapshot.h"

#include <QByteArray>
#include <QStringList>

#include <atomic>
#include <mutex>
#include <set>
#include <vector>

class TStandInFilterHost : public IPluginHost {
public:
  struct TRun {
    QByteArray Name;
    TPluginHostApplyOptions Options;
    TDocumentData* Document = nullptr;
    // The settings block the filter found in the store when it started; empty for none.
    QByteArray SettingsSeen;
  };

  explicit TStandInFilterHost(std::shared_ptr<IPluginHostFilterData> store) : FStore(std::move(store)) {}

  void Initialize() override {}
  void Show() override {}
  void Release() override {}
  TPluginInterface* GetInterface() override { return nullptr; }
  std::shared_ptr<IPluginHostBlock> GetBlock(const std::type_info&) override { return nullptr; }
  void RegisterPlugins(const QString&, const std::vector<TPluginRegisterItem>&) override {}
  bool IsSupported(const QByteArray& name) override {
    std::lock_guard lock(FLock);
    return Installed.contains(name);
  }
  bool SupportsFormat(TPluginHostFormatKind, const QString&) override { return false; }
  bool SupportsDocument(const QByteArray& name, IDocument* document) override {
    return document && IsSupported(name) && !Incapable;
  }
  std::unique_ptr<TDocumentData> OpenDocument(const QString&) override { return nullptr; }
  std::unique_ptr<TDocumentData> ImportDocument(const QByteArray&) override { return nullptr; }
  bool SaveDocument(TDocumentData*, const QString&, TPluginHostSaveOptions) override { return false; }
  void ShowAbout(const QByteArray&) override {}
  void SendSelector(const QByteArray&, int32_t) override {}
  void UpdateMenu(const QByteArray&) override {}

  TPluginHostApplyResult ApplyFilter(TDocumentData* document, const QByteArray& name,
                                     TPluginHostApplyOptions options) override {
    TPluginHostApplyResult result;
    if (!IsSupported(name)) return result;
    TRun run{name, options, document, Stored(name)};
    {
      std::lock_guard lock(FLock);
      FRuns.push_back(run);
    }
    if (Raise) throw EVelmiraError("Filter crashed");
    if (!options.Contains(TPluginHostApplyOption::Silent))
      FStore->Write(name, DialogSettings.constData(), uint32_t(DialogSettings.size()));
    const QByteArray used = Stored(name);
    if (!Succeed) {
      result.Details = FailureDetails;
      return result;
    }
    result.Result = true;
    if (document && document->Layer().Active()) {
      TPixelLayer& layer = *document->Layer().Active();
      if (options.Contains(TPluginHostApplyOption::CreateUndo)) {
        TCommandHistoryEntry entry(*document, QStringLiteral("Scripted Filter"));
        if (THistoryItem* item = entry.Item()) item->PixelLayerData().Push(&layer);
        result.Details.Include(TPluginHostApplyDetail::UndoChanged);
      }
      PaintPattern(layer.Pixel(), used.isEmpty() ? 0u : uint32_t(uint8_t(used[0])) + 1000u);
      result.Details.Include(TPluginHostApplyDetail::LayerChanged);
    }
    for (uint8_t bit = 0; bit < 8; ++bit)
      if (ExtraDetails.Contains(TPluginHostApplyDetail(bit))) result.Details.Include(TPluginHostApplyDetail(bit));
    // As the host's call frame does for a plug-in.
    if (document) RecordPluginCallChanges(*document, result.Details);
    return result;
  }

  std::vector<TRun> Runs() const {
    std::lock_guard lock(FLock);
    return FRuns;
  }

  std::set<QByteArray> Installed{"Blur"};
  // What the filter's dialog stores when it runs without Silent.
  QByteArray DialogSettings = QByteArray(16, '\x07');
  std::atomic<bool> Succeed{true};
  std::atomic<bool> Raise{false};
  std::atomic<bool> Incapable{false};
  TPluginHostApplyDetails FailureDetails;
  TPluginHostApplyDetails ExtraDetails;

private:
  QByteArray Stored(const QByteArray& name) const {
    const uint32_t size = FStore->Size(name);
    QByteArray block(qsizetype(size), '\0');
    if (size == 0 || !FStore->Read(name, block.data(), size)) return {};
    return block;
  }

  std::shared_ptr<IPluginHostFilterData> FStore;
  mutable std::mutex FLock;
  std::vector<TRun> FRuns;
};
