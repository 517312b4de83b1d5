/*
 * Runs plug-ins for the program: registers them, opens, imports and saves documents through them,
 * applies filters and passes selectors to permanent ones. Operations that call into plug-ins first
 * take a TCallGuard, which admits one call at a time. Calls for a particular plug-in or file then
 * go through Frame, which sets up the session and blocks, runs the body, clears up and publishes
 * the document's changes. Initialize comes first, RegisterPlugins then fills the registry that the
 * lookups search, and Release takes it all down. On a host that is not initialized the lookups
 * find no plug-in, so operations that need one give an empty result.
 */
#include "plugins/Velmira.PluginHost.h"

#include "core/Core.InvalidOperation.h"
#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "document/Core.DocumentData.ChangesScope.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.Item.TextLayerData.h"
#include "plugins/Core.Plugin.Blocks.h"
#include "plugins/Core.Plugin.Collector.h"
#include "plugins/Core.Plugin.Loader.h"
#include "plugins/Core.Plugin.Strings.h"
#include "plugins/Core.Plugin.h"
#include "plugins/Velmira.PluginHost.Block.h"
#include "plugins/Velmira.PluginHost.FPUGuard.h"
#include "plugins/Velmira.PluginHost.MenuItems.h"
#include "plugins/Velmira.PluginHost.Selection.h"
#include "plugins/Velmira.PluginHost.Session.h"
#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/Velmira.PluginHost.Undo.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

// Accepts null, so that a failed registry lookup can be passed straight in.
bool IsPermanentDummy(const TPluginRegistryItem* item) {
  return item && item->FKind == TPluginKind::Dummy && item->FProperties.Contains(TPluginProperty::Permanent);
}

// The extension as the file name carries it after its last dot, without dots at either end.
QString FormatExtension(const QString& fileName) {
  // Cutting the path down to the file name first keeps a dot in a directory name from being taken
  // for the extension's. "a.b/photo.tar.gz" gives "gz", while "a.b/photo" and "photo." give an
  // empty text.
  const QString name = QFileInfo(fileName).fileName();
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot < 0)
    return {};
  QString extension = name.mid(dot);
  while (extension.startsWith(QLatin1Char('.')))
    extension.remove(0, 1);
  while (extension.endsWith(QLatin1Char('.')))
    extension.chop(1);
  return extension;
}

// Maps a layer's pixel format and the presence of impasto to the mode plug-ins declare. There is
// no separate gray mode here: Gray8 counts as RGB8, and Gray16 with impasto as RGBImpasto16. When
// `known` comes back false, as for None, the returned RGB8 carries no meaning and must be ignored.
TPluginColorMode ColorModeOf(TZTKColorFormat format, bool impasto, bool& known) {
  known = true;
  switch (format) {
  case TZTKColorFormat::Gray8:
  case TZTKColorFormat::RGB8:
    return impasto ? TPluginColorMode::RGBImpasto8 : TPluginColorMode::RGB8;
  case TZTKColorFormat::RGBA8:
    return impasto ? TPluginColorMode::RGBAImpasto8 : TPluginColorMode::RGBA8;
  case TZTKColorFormat::Impasto8:
    return TPluginColorMode::RGBImpasto8;
  case TZTKColorFormat::Gray16:
  case TZTKColorFormat::RGB16:
    return impasto ? TPluginColorMode::RGBImpasto16 : TPluginColorMode::RGB16;
  case TZTKColorFormat::RGBA16:
    return impasto ? TPluginColorMode::RGBAImpasto16 : TPluginColorMode::RGBA16;
  case TZTKColorFormat::Impasto16:
    return TPluginColorMode::RGBImpasto16;
  case TZTKColorFormat::None:
    break;
  }
  known = false;
  return TPluginColorMode::RGB8;
}

}  // namespace

// ====================================================================================
// TPluginHost::TCallGuard

TPluginHost::TCallGuard::TCallGuard(TPluginHost& host, TMode mode, const char* operation)
    : FHost(host), FLock(host.FCallLock, std::defer_lock) {
  const QString name = QString::fromLatin1(operation);
  // A match means that this thread already holds the call lock, because a thread stores only its
  // own id here. Waiting would then never end, so Skip gives up with a warning and Wait raises.
  if (host.FCallThread.load() == std::this_thread::get_id()) {
    if (mode == TMode::Skip) {
      TLog<TPluginHost>::Warning("%s skipped: a plug-in call is running", name);
      return;
    }
    throw EInvalidOperation(Format("%s cannot run inside a plug-in call", name));
  }
  // The predicate asks owns_lock first because try_lock on a lock that is already owned throws,
  // which would happen if the predicate were evaluated again after succeeding.
  if (mode == TMode::Wait) {
    // The running call may be waiting for the main thread (a progress window, a message): the
    // main thread serves such hand-overs while it waits, or neither call could end.
    if (TMainThread::IsMainThread())
      TMainThread::ServeUntil([this] { return FLock.owns_lock() || FLock.try_lock(); });
    else
      FLock.lock();
  } else if (!FLock.try_lock()) {
    TLog<TPluginHost>::Warning("%s skipped: a plug-in call is running", name);
    return;
  }
  // Reached only with the lock held; the early returns above leave it unowned, and the destructor
  // tests for that.
  host.FCallThread.store(std::this_thread::get_id());
}

TPluginHost::TCallGuard::~TCallGuard() {
  // A guard that was not admitted must not touch the thread id, which belongs to the call still
  // running.
  if (!FLock.owns_lock())
    return;
  // Cleared before the unlock: afterwards the next caller may already have stored its own id, and
  // this would wipe it.
  FHost.FCallThread.store(std::thread::id());
  FLock.unlock();
  // The main thread may be waiting for this call to end.
  TMainThread::WakeServing();
}

// ====================================================================================
// TPluginHost

TPluginHost::TPluginHost(std::vector<std::shared_ptr<IPluginHostBlock>> customBlocks,
                         std::shared_ptr<IMessenger> messenger, std::shared_ptr<ILocalization> localization,
                         std::shared_ptr<IPluginHostStringBuffer> stringBuffer,
                         std::shared_ptr<TPluginMenuItems> menuItems, std::shared_ptr<IPluginHostSession> session,
                         std::shared_ptr<IPluginHostUndo> undo, std::shared_ptr<IPluginHostSelection> selection)
    : FCustomBlocks(std::move(customBlocks)),
      FMessenger(std::move(messenger)),
      FLocalization(std::move(localization)),
      FStringBuffer(std::move(stringBuffer)),
      FMenuItems(std::move(menuItems)),
      FSession(std::move(session)),
      FUndo(std::move(undo)),
      FSelection(std::move(selection)) {}

TPluginHost::~TPluginHost() {
  // Release raises when it is reached from inside a plug-in call, and an exception must not leave
  // a destructor.
  try {
    Release();
  } catch (const std::exception& e) {
    TLog<TPluginHost>::Error(e, "Release");
  }
}

QString TPluginHost::Translate(const QString& text) const {
  return FLocalization ? FLocalization->TranslateText(text) : text;
}

void TPluginHost::Initialize() {
  TCallGuard guard(*this, TCallGuard::TMode::Wait, "Initialize");
  if (FInitialized)
    return;
  FInitialized = true;
  // The interface is created first because the session keeps a bare pointer to it and the
  // collector works on its registry and loader. Release takes the three down in the opposite
  // order.
  FInterface = std::make_unique<TPluginInterface>();
  for (const char* name : PluginHostRefusedNames)
    FInterface->RefusedNames().emplace_back(name);
  FSession->Initialize(FInterface.get());
  FCollector = std::make_unique<TPluginCollector>(FInterface->Registry(), FInterface->Loader());
  FCollector->FOnSearchFile = [this](const QString& fileName) {
    if (!FMessenger)
      return;
    // Translated with the placeholder still in it, so one translation serves all files and can put
    // the name where its grammar wants it.
    QString text = Translate(QStringLiteral("Loading Plugin: %s"));
    text.replace(QLatin1String("%s"), QFileInfo(fileName).fileName());
    FMessenger->SendMessage(this, std::make_unique<TStartupShutdownStatusChangedMessage>(text, false));
  };
  for (const std::shared_ptr<IPluginHostBlock>& block : FCustomBlocks)
    FInterface->Blocks().Add(block->BlockId(), block->BlockPtr());
}

void TPluginHost::Show() {
  TCallGuard guard(*this, TCallGuard::TMode::Wait, "Show");
  if (FInitialized)
    FInterface->Loader().SendToPermanent(TPluginSelector::HostShow);
}

void TPluginHost::Release() {
  TCallGuard guard(*this, TCallGuard::TMode::Wait, "Release");
  if (!FInitialized)
    return;
  // Whatever a plug-in does on its way out, the libraries are unloaded and the registry freed.
  try {
    FInterface->Loader().SendToPermanent(TPluginSelector::HostQuit);
  } catch (const std::exception& e) {
    TLog<TPluginHost>::Error(e, "HostQuit");
  }
  // Unloading has to wait until HostQuit was sent, since the libraries must still be there to
  // receive it. The collector and the session then let go of the interface before it is freed.
  FInterface->Loader().UnloadPermanent();
  FCollector.reset();
  FSession->Release();
  FInterface.reset();
  FInitialized = false;
}

TPluginInterface* TPluginHost::GetInterface() {
  return FInitialized ? FInterface.get() : nullptr;
}

std::shared_ptr<IPluginHostBlock> TPluginHost::GetBlock(const std::type_info& blockClass) {
  // Compares the block's exact dynamic class: asking for a base class or an interface finds
  // nothing.
  for (const std::shared_ptr<IPluginHostBlock>& block : FCustomBlocks)
    if (block && typeid(*block) == blockClass)
      return block;
  return nullptr;
}

void TPluginHost::BeginPluginCall(const TPluginHostCall& call) {
  // The session is filled before the blocks receive it, so they can read the call's values while
  // they initialize.
  FSession->Setup(call);
  for (const std::shared_ptr<IPluginHostBlock>& block : FCustomBlocks)
    block->Initialize(FSession);
}

// Clears every block and then the session, even if some of them raise. The first exception is
// returned instead of thrown, so that Frame can let a failure of the call itself take precedence;
// if two blocks raise, the second exception is only logged.
std::exception_ptr TPluginHost::EndPluginCall() {
  std::exception_ptr first;
  auto guarded = [&first](auto&& clear) {
    try {
      clear();
    } catch (const std::exception& e) {
      TLog<TPluginHost>::Error(e, "EndPluginCall");
      if (!first)
        first = std::current_exception();
    } catch (...) {
      TLog<TPluginHost>::Error("EndPluginCall: unknown exception");
      if (!first)
        first = std::current_exception();
    }
  };
  for (const std::shared_ptr<IPluginHostBlock>& block : FCustomBlocks)
    guarded([&] { block->Clear(); });
  guarded([&] { FSession->Clear(); });
  return first;
}

// Turns the details reported during a call into change records of the document. The layer details
// are applied to the layer that is active when the call ends. Without an active layer those are
// dropped, while size and selection changes are still recorded.
void RecordPluginCallChanges(TDocumentData& document, TPluginHostApplyDetails details) {
  TDocumentDataChanges& changes = document.Changes();
  TPixelLayer* layer = document.Layer().Active();
  if (layer && details.Contains(TPluginHostApplyDetail::LayerChanged))
    layer->PixelsChanged();
  if (layer && details.Contains(TPluginHostApplyDetail::LayerOrderChanged))
    changes.Record(TDocumentChange::LayerMoved, layer->ID());
  if (details.Contains(TPluginHostApplyDetail::DocumentResized))
    changes.Record(TDocumentChange::Size);
  if (details.Contains(TPluginHostApplyDetail::SelectionChanged))
    changes.Record(TDocumentChange::Selection);
  // The detail does not say which saved selection changed, so all of them are recorded as changed.
  if (details.Contains(TPluginHostApplyDetail::SelectionsChanged))
    for (int32_t i = 0; i < document.Selections().Count(); ++i)
      changes.Record(TDocumentChange::SavedSelectionPixels, document.Selections().Get(i)->ID());
}

// Wraps a body in the full course of a call: set up, run, record changes, clear up, publish. An
// exception from the body outranks one from clearing up, and either leaves the changes
// unpublished. The body has to return a value, because its result waits in an optional until the
// clearing is done; a void body would not compile.
template <class TBody>
auto TPluginHost::Frame(const TPluginHostCall& call, TBody&& body) -> decltype(body()) {
  // What the call changes in its document goes out when it ended without a failure.
  TDocumentChangesScope changes(call.Document, FMessenger);
  std::optional<decltype(body())> result;
  std::exception_ptr failure;
  try {
    BeginPluginCall(call);
    result.emplace(body());
    // The details must be read here, since EndPluginCall empties them.
    if (call.Document)
      RecordPluginCallChanges(*call.Document, FSession->GetDetails());
  } catch (...) {
    failure = std::current_exception();
  }
  // Stands outside the try block so that it runs after success and failure alike, even when
  // BeginPluginCall stopped halfway.
  const std::exception_ptr ending = EndPluginCall();
  if (failure)
    std::rethrow_exception(failure);
  if (ending)
    std::rethrow_exception(ending);
  changes.Publish();
  return std::move(*result);
}

bool TPluginHost::CallPlugin(const TPluginRegistryItem& item, int32_t selector) {
  TPluginFPUGuard guard;
  // Plug-ins marked Internal run without the masking; the restoring call below is made for both
  // kinds.
  if (!item.FProperties.Contains(TPluginProperty::Internal))
    guard.MaskFPUExceptions();
  const bool result = FInterface->Loader().PluginMain(item, selector);
  guard.RestoreFPUExceptions();
  return result;
}

void TPluginHost::RegisterPlugins(const QString& cacheFileName, const std::vector<TPluginRegisterItem>& items) {
  TCallGuard guard(*this, TCallGuard::TMode::Wait, "RegisterPlugins");
  if (!FInitialized)
    return;
  TPluginCollectorCache& cache = FCollector->Cache();
  // Empties the cache on every way out of the method, including the exception raised for a
  // required plug-in that is not found.
  struct TClearCache {
    TPluginCollectorCache& Cache;
    ~TClearCache() { Cache.Clear(); }
  } clearCache{cache};
  cache.LoadFromFile(cacheFileName, PluginCacheConfiguration);
  for (const TPluginRegisterItem& item : items) {
    // Each item runs in a frame of its own with an empty call, so details and documents left by
    // one do not reach the next.
    Frame(TPluginHostCall{}, [&] {
      // The name alone decides, not the disk: "filters" has no suffix and is searched as a
      // directory for *.plg, while "filters/blur.plg" is taken as a single file.
      const bool found = QFileInfo(item.FileName).suffix().isEmpty()
                             ? FCollector->SearchDirectory(item.FileName, QStringLiteral("*.%1").arg(u"plg"))
                             : FCollector->SearchFile(item.FileName);
      // An item that is not marked ExceptionOnError is passed over when it is missing, and the
      // loop goes on with the next.
      if (!found && item.ExceptionOnError) {
        TLog<TPluginHost>::Error("Cannot register plugin %s", item.FileName);
        throw EInvalidOperation(Format("Invalid plugin %s", item.FileName));
      }
      return found;
    });
  }
  // A read-only cache would keep stale entries forever; a failure here only costs the cache.
  if (QFile::exists(cacheFileName) && !QFileInfo(cacheFileName).isWritable())
    QFile::setPermissions(cacheFileName, QFile::permissions(cacheFileName) | QFileDevice::WriteOwner);
  // Written after the loop so that it covers what the search has just registered. The permanent
  // plug-ins are loaded next, because HostStart can only reach libraries that are already loaded.
  cache.ExportRegistry(cacheFileName, PluginCacheConfiguration);
  FInterface->Loader().LoadPermanent();
  FInterface->Loader().SendToPermanent(TPluginSelector::HostStart);
}

// The gate for lookups by name: an empty name and a host that is not initialized both give null,
// so callers need just one test.
TPluginRegistryItem* TPluginHost::Supported(const QByteArray& name) {
  return FInitialized && !name.isEmpty() ? FInterface->Registry().Get(name) : nullptr;
}

bool TPluginHost::IsSupported(const QByteArray& name) {
  return Supported(name) != nullptr;
}

TPluginRegistryItem* TPluginHost::FindFormatPlugin(TPluginHostFormatKind kind, const QString& fileName) {
  if (!FInitialized)
    return nullptr;
  const QString extension = FormatExtension(fileName);
  if (extension.isEmpty())
    return nullptr;
  const TPluginKind wanted = kind == TPluginHostFormatKind::Open ? TPluginKind::FileOpen : TPluginKind::FileSave;
  // The first match in the registry's order wins when several plug-ins name the same extension.
  for (TPluginRegistryItem* item : FInterface->Registry().GetItems()) {
    if (item->FKind != wanted)
      continue;
    // The entry is a comma-separated list: "jpg,jpeg" serves "photo.JPEG". Parts are compared
    // whole and untrimmed, so "jpg" does not match "jpeg".
    const QStringList parts = EntryOf(item->FEntries, TPluginEntry::FileExtension).split(QLatin1Char(','));
    for (const QString& part : parts)
      if (part.compare(extension, Qt::CaseInsensitive) == 0)
        return item;
  }
  return nullptr;
}

bool TPluginHost::SupportsFormat(TPluginHostFormatKind kind, const QString& fileName) {
  return FindFormatPlugin(kind, fileName) != nullptr;
}

bool TPluginHost::SupportsColorMode(TPluginColorModes colorModes, const TPixelLayer& layer) {
  bool known = false;
  const TPluginColorMode mode = ColorModeOf(layer.Pixel().ColorFormat(), layer.HasImpasto(), known);
  return known && colorModes.Contains(mode);
}

bool TPluginHost::SupportsDocument(const QByteArray& name, IDocument* document) {
  const TPluginRegistryItem* item = Supported(name);
  if (!document || !document->Data() || !item)
    return false;
  const TPluginFeatures features = item->FFeatures;
  const TPixelLayer* layer = document->Data()->Layer().Active();
  // A plug-in that declares none of the three layer features is not tied to a kind of layer, and
  // without an active layer there is nothing to test; both count as supported.
  if (!layer || (!features.Contains(TPluginFeature::PixelLayers) && !features.Contains(TPluginFeature::TextLayers) &&
                 !features.Contains(TPluginFeature::GroupLayers)))
    return true;
  if (layer->Style() == TLayerStyle::Group && !features.Contains(TPluginFeature::GroupLayers)) {
    TLog<TPluginHost>::Warning("Active group layer is not supportedd by plugin %s", PrintablePluginName(name));
    return false;
  }
  // The colour mode matters only when the plug-in takes this style of layer directly. A text layer
  // offered to a plug-in that declares just PixelLayers skips the test and is accepted.
  if ((layer->Style() == TLayerStyle::Pixel && features.Contains(TPluginFeature::PixelLayers)) ||
      (layer->Style() == TLayerStyle::Text && features.Contains(TPluginFeature::TextLayers))) {
    if (!SupportsColorMode(item->FColorModes, *layer)) {
      TLog<TPluginHost>::Warning("Active layer color mode is not supportedd by plugin %s", PrintablePluginName(name));
      return false;
    }
  }
  return true;
}

std::unique_ptr<TDocumentData> TPluginHost::ReadDocument(const TPluginRegistryItem& item, const QString& caption,
                                                         const QString& fileName, const QString& newUndoEntry) {
  // No document is passed in, so Frame has no changes to record; the new document comes back
  // through the session instead.
  return Frame(TPluginHostCall{item.FName, caption, fileName, newUndoEntry, {}, nullptr},
               [&]() -> std::unique_ptr<TDocumentData> {
                 if (!CallPlugin(item, PLUGIN_SELECTOR_RUN))
                   return nullptr;
                 // Must be taken inside the frame, because clearing the session frees the
                 // documents still held. If the plug-in created three, the first is returned and
                 // the other two are freed.
                 return FSession->GetDocumentData();
               });
}

std::unique_ptr<TDocumentData> TPluginHost::OpenDocument(const QString& fileName) {
  TCallGuard guard(*this, TCallGuard::TMode::Wait, "OpenDocument");
  const TPluginRegistryItem* item = FindFormatPlugin(TPluginHostFormatKind::Open, fileName);
  if (!item || !Supported(item->FName))
    return nullptr;
  return ReadDocument(*item, {}, fileName, Translate(QStringLiteral("Open")));
}

std::unique_ptr<TDocumentData> TPluginHost::ImportDocument(const QByteArray& name) {
  TCallGuard guard(*this, TCallGuard::TMode::Wait, "ImportDocument");
  const TPluginRegistryItem* item = Supported(name);
  if (!item)
    return nullptr;
  // The plug-in is chosen by name here, so the call carries its menu text as the caption and no
  // file name.
  return ReadDocument(*item, EntryOf(item->FEntries, TPluginEntry::MenuItem), {}, Translate(QStringLiteral("New")));
}

bool TPluginHost::SaveDocument(TDocumentData* document, const QString& fileName, TPluginHostSaveOptions options) {
  TCallGuard guard(*this, TCallGuard::TMode::Wait, "SaveDocument");
  const TPluginRegistryItem* item = FindFormatPlugin(TPluginHostFormatKind::Save, fileName);
  if (!item || !Supported(item->FName))
    return false;
  const int32_t selector =
      options.Contains(TPluginHostSaveOption::Silent) ? PLUGIN_SELECTOR_RUN_SILENT : PLUGIN_SELECTOR_RUN;
  // The document becomes the call's own, so changes reported while saving are recorded and
  // published as they are for a filter.
  return Frame(TPluginHostCall{item->FName, {}, fileName, {}, {}, document},
               [&] { return CallPlugin(*item, selector); });
}

// Makes the active text layer a pixel layer before the filter runs. Without an open history item
// the layer stays as it is, since the conversion could not be taken back.
void TPluginHost::ConvertTextLayer(TDocumentData& document) {
  auto* layer = dynamic_cast<TTextLayer*>(document.Layer().Active());
  THistoryItem* item = FUndo->GetItem();
  if (!layer || layer->Style() != TLayerStyle::Text || !item)
    return;
  // Both records must be made before ConvertTo, or the roll-back would bring back the converted
  // layer instead of the text.
  item->LayerProperties().Push(layer);
  item->TextLayerData().Push(layer);
  // When no undo was asked for, the records serve the roll-back alone and no undo change is
  // reported.
  if (FSession->GetOptions().Contains(TPluginHostApplyOption::CreateUndo))
    FUndo->Changed();
  layer->ConvertTo(TLayerStyle::Pixel);
}

TPluginHostApplyResult TPluginHost::ApplyFilter(TDocumentData* document, const QByteArray& name,
                                                TPluginHostApplyOptions options) {
  TCallGuard guard(*this, TCallGuard::TMode::Wait, "ApplyFilter");
  const TPluginRegistryItem* item = Supported(name);
  if (!item)
    return {};
  const TPluginHostCall call{name, EntryOf(item->FEntries, TPluginEntry::MenuItem), {},
                             Translate(QStringLiteral("New")), options, document};
  return Frame(call, [&] {
    // Opens the item that the following steps depend on: the conversion and the blocks record into
    // it, and the selection step reads the old pixels from it.
    FUndo->BeginAdd(document);
    try {
      if (options.Contains(TPluginHostApplyOption::ConvertTextLayer) && document)
        ConvertTextLayer(*document);
      // A plug-in that returns false does not reach the catch block; BeginEnd rolls its changes
      // back.
      const bool success = CallPlugin(
          *item, options.Contains(TPluginHostApplyOption::Silent) ? PLUGIN_SELECTOR_RUN_SILENT : PLUGIN_SELECTOR_RUN);
      // Has to come before BeginEnd, which closes the item holding the recorded pixels.
      FSelection->Apply(document, success);
      FUndo->BeginEnd(success);
      // Read last, so the result also carries SelectionApplied or DocumentReset from the two steps
      // before.
      return TPluginHostApplyResult{success, FSession->GetDetails()};
    } catch (...) {
      // A run that raised must leave the document as it found it, without a history entry.
      try {
        // A failure in here is only logged, so that the rethrow below still delivers the exception
        // that ended the run.
        FUndo->RollBack();
      } catch (const std::exception& e) {
        TLog<TPluginHost>::Error(e, "ApplyFilter: roll-back");
      }
      throw;
    }
  });
}

void TPluginHost::ShowAbout(const QByteArray& name) {
  TCallGuard guard(*this, TCallGuard::TMode::Wait, "ShowAbout");
  const TPluginRegistryItem* item = Supported(name);
  if (!item)
    return;
  Frame(TPluginHostCall{name, EntryOf(item->FEntries, TPluginEntry::MenuItem), {}, {}, {}, nullptr},
        [&] { return CallPlugin(*item, PLUGIN_SELECTOR_ABOUT); });
}

void TPluginHost::SendSelector(const QByteArray& name, int32_t selector) {
  // Skip mode drops the selector with a warning when a call is running on this or another thread;
  // the caller is neither blocked nor given an exception.
  TCallGuard guard(*this, TCallGuard::TMode::Skip, "SendSelector");
  const TPluginRegistryItem* item = guard.Admitted() ? Supported(name) : nullptr;
  if (!IsPermanentDummy(item))
    return;
  Frame(TPluginHostCall{name, {}, {}, {}, {}, nullptr}, [&] { return FInterface->Loader().SendToPermanent(*item, selector); });
}

void TPluginHost::UpdateMenu(const QByteArray& filterName) {
  TCallGuard guard(*this, TCallGuard::TMode::Skip, "UpdateMenu");
  if (!guard.Admitted() || !FMenuItems)
    return;
  // A filter without a menu plug-in translates to an empty name, for which Supported gives null,
  // so the method ends quietly at the next test.
  const TPluginRegistryItem* item = Supported(FMenuItems->ToMenuName(filterName));
  if (!IsPermanentDummy(item))
    return;
  // The call carries the filter's name although the selector goes to the menu plug-in, so the
  // session's GetName tells which filter the update is for.
  Frame(TPluginHostCall{filterName, EntryOf(item->FEntries, TPluginEntry::MenuItem), {}, {}, {}, nullptr},
        [&] { return FInterface->Loader().SendToPermanent(*item, PLUGIN_SELECTOR_UPDATE_MENU); });
}
