/*
 * Loads plug-in libraries with dlopen, calls their PLGMain and decides when they are closed.
 * PluginMain drives a call: GetEntryPoint loads the library into FCurrent, CallEntryPoint runs it,
 * and a guard unloads it afterwards. FPermanent maps paths to the handles that survive this
 * unload; SetPermanent fills it during a library's own call, LoadPermanent from the registry. The
 * blocks read FCurrent to learn which library is calling them, so calls must not overlap.
 */
#include "plugins/Core.Plugin.Loader.h"

#include "core/Core.Logging.h"
#include "plugins/Core.Plugin.Blocks.h"
#include "plugins/Core.Plugin.FPUState.h"

#include <QDir>
#include <QFile>

#include <dlfcn.h>

namespace {

// The path is empty for Func modules, because GetEntryPoint returns their address without touching
// FCurrent.
QString DescribeModule(const QString& path) {
  return path.isEmpty() ? QStringLiteral("an internal entry point") : path;
}

// Unloads the current library when the call ends, however it ends.
struct TUnloadCurrent {
  TPluginLoaderCurrent& Current;
  ~TUnloadCurrent() { Current.Unload(); }
};

}  // namespace

// ====================================================================================
// TPluginLoaderCurrent

TPluginLoaderCurrent::TPluginLoaderCurrent(TPluginLoader& loader) : FLoader(loader) {}

TPluginLoaderCurrent::~TPluginLoaderCurrent() {
  Unload();
}

void TPluginLoaderCurrent::Load(const QString& path) {
  Unload();
  FModule = path;
  FHandle = FLoader.LoadModule(path);
  FProperties = 0;
}

void TPluginLoaderCurrent::Unload() {
  if (FHandle)
    FLoader.UnloadModule(FHandle, false, FModule);
  // Cleared only after UnloadModule, which receives FModule by reference and may still log it.
  FModule.clear();
  FHandle = nullptr;
  FProperties = 0;
}

// Takes effect when the running call ends: Unload then finds the handle in FPermanent and leaves
// the library open. Without a loaded library, as in a Func call, nothing happens.
void TPluginLoaderCurrent::SetPermanent() {
  if (FHandle && !FModule.isEmpty() && !FLoader.FPermanent.contains(FModule))
    FLoader.FPermanent.emplace(FModule, FHandle);
}

// Only drops the entry. The library is still executing when it asks for this, so closing it is
// left to the Unload at the end of the call.
void TPluginLoaderCurrent::ResetPermanent() {
  if (!FModule.isEmpty())
    FLoader.FPermanent.erase(FModule);
}

// ====================================================================================
// TPluginLoader

TPluginLoader::TPluginLoader(TPluginRegistry& registry, TPluginBlocks& blocks)
    : FRegistry(registry), FBlocks(blocks), FCurrent(*this) {}

TPluginLoader::~TPluginLoader() {
  // Must come before UnloadPermanent: a permanent current library is merely forgotten here and
  // then closed once below. In the other order FCurrent would keep a handle that is already
  // closed.
  FCurrent.Unload();
  UnloadPermanent();
}

bool TPluginLoader::IsPermanent(const QString& path) const {
  return FPermanent.contains(path);
}

bool TPluginLoader::IsPermanentHandle(void* handle) const {
  // Compares handles because dlopen returns the same handle for a library that is already open,
  // even when it is reached by another path.
  for (const auto& [path, permanent] : FPermanent)
    if (permanent == handle)
      return true;
  return false;
}

void* TPluginLoader::LoadModule(const QString& path) {
  if (auto it = FPermanent.find(path); it != FPermanent.end())
    return it->second;
  // A bare name would make the system search its library paths.
  if (path.isEmpty() || !QDir::isAbsolutePath(path) || path.contains(QChar(0))) {
    TLog<TPluginLoader>::Warning("Refused to load %s: not an absolute path", path);
    return nullptr;
  }
  const TPluginFPUState before = TPluginFPUState::Capture();
  // RTLD_NOW makes an unresolved symbol fail here and not in the middle of a call; RTLD_LOCAL
  // keeps the symbols of one library, PLGMain among them, from satisfying references in another.
  // Static initialisers run inside dlopen, hence the floating-point capture around it.
  void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
  // Read at once, since a later dl call may replace or clear the message.
  const char* error = handle ? nullptr : dlerror();
  if (!before.SameControl(TPluginFPUState::Capture()))
    TLog<TPluginLoader>::Warning("%s changed the floating-point state while loading; restored", path);
  before.Restore();
  if (!handle)
    TLog<TPluginLoader>::Warning("Cannot load %s: %s", path, QString::fromLocal8Bit(error ? error : "unknown error"));
  return handle;
}

void TPluginLoader::UnloadModule(void* handle, bool force, const QString& path) {
  if (!handle || (!force && IsPermanentHandle(handle)))
    return;
  // A block whose library is gone would dangle in the table.
  for (int32_t id : FBlocks.RemoveOwnedBy(handle))
    TLog<TPluginLoader>::Warning("Removed block %d of the unloaded library %s", id, DescribeModule(path));
  dlclose(handle);
}

TPluginEntryPoint TPluginLoader::GetEntryPoint(const TPluginModule& module) {
  if (module.Verb == TPluginModuleVerb::Func) {
    bool ok = false;
    // A Func module carries its function address as decimal text: "4096" becomes address 0x1000,
    // while "0x1000" does not parse and gives null.
    const quint64 address = module.Path.toULongLong(&ok, 10);
    return ok ? reinterpret_cast<TPluginEntryPoint>(static_cast<uintptr_t>(address)) : nullptr;
  }
  // The library stays loaded after the return, since the entry pointer is valid only that long;
  // PluginMain's guard releases it.
  FCurrent.Load(module.Path);
  if (!FCurrent.FHandle)
    return nullptr;
  void* entry = dlsym(FCurrent.FHandle, "PLGMain");
  if (!entry)
    TLog<TPluginLoader>::Warning("%s exports no PLGMain", module.Path);
  return reinterpret_cast<TPluginEntryPoint>(entry);
}

int32_t TPluginLoader::CallEntryPoint(TPluginEntryPoint entry, const char* name, int32_t selector,
                                      bool& fpuChanged) {
  auto* mainBlock = static_cast<TPluginMainBlock*>(FBlocks.GetBlockPtr(PLUGIN_BLOCK_MAIN));
  const TPluginFPUState before = TPluginFPUState::Capture();
  QString raised;
  int32_t result = PLUGIN_ERROR;
  // An exception leaving plug-in code is undefined across the C interface; it must not
  // skip the unload and the restore below.
  try {
    result = entry(name, selector, mainBlock);
  } catch (const std::exception& e) {
    // The text is copied while the library is still loaded. The exception object may rely on
    // library code, so EPluginError carries only this copy past the unload.
    raised = QString::fromUtf8(e.what());
  } catch (...) {
    raised = QStringLiteral("unknown exception");
  }
  // Compared before the restore, which would hide the change. An exception takes precedence over
  // this result, because the throw below leaves before PluginMain can look at it.
  fpuChanged = !before.SameControl(TPluginFPUState::Capture());
  before.Restore();
  if (!raised.isEmpty())
    throw EPluginError(Format("%s raised an exception: %s", DescribeModule(FCurrent.FModule), raised));
  return result;
}

bool TPluginLoader::PluginMain(const char* name, const TPluginModule& module, int32_t selector) {
  // Declared before the entry point is looked up, so that a missing PLGMain, a throwing
  // FOnPluginMain and an EPluginError all pass through the unload.
  TUnloadCurrent unload{FCurrent};
  TPluginEntryPoint entry = GetEntryPoint(module);
  if (!entry)
    return false;
  if (FOnPluginMain)
    FOnPluginMain(name, selector);
  bool fpuChanged = false;
  const int32_t result = CallEntryPoint(entry, name, selector, fpuChanged);
  if (fpuChanged) {
    TLog<TPluginLoader>::Warning("%s changed the floating-point state; restored and refused",
                                 DescribeModule(FCurrent.FModule));
    return false;
  }
  return result == 0;
}

bool TPluginLoader::PluginMain(const QString& libraryPath, int32_t selector) {
  // The null name addresses the library as a whole and not one of its items.
  return PluginMain(nullptr, TPluginModule{TPluginModuleVerb::Lib, libraryPath}, selector);
}

bool TPluginLoader::PluginMain(const TPluginRegistryItem& item, int32_t selector) {
  return PluginMain(item.FName.constData(), item.FModule, selector);
}

void TPluginLoader::LoadPermanent() {
  for (const TPluginRegistryItem* item : FRegistry.GetItems()) {
    // Several items may come from one library; the first loads it and the others find its path in
    // FPermanent.
    if (!item->FProperties.Contains(TPluginProperty::Permanent) || item->FModule.Verb != TPluginModuleVerb::Lib ||
        FPermanent.contains(item->FModule.Path))
      continue;
    void* handle = LoadModule(item->FModule.Path);
    // A failed load is recorded too, as null, so further items of that library do not try it
    // again.
    FPermanent.emplace(item->FModule.Path, handle);
  }
}

void TPluginLoader::UnloadPermanent() {
  // The map is emptied before any library is closed, so LoadModule cannot hand out a handle from
  // it while the loop runs. Force is needed to close permanent libraries whatever the table says.
  auto permanent = std::move(FPermanent);
  FPermanent.clear();
  for (const auto& [path, handle] : permanent)
    UnloadModule(handle, true, path);
}

void TPluginLoader::SendToPermanent(TPluginSelector selector) {
  for (const TPluginRegistryItem* item : FRegistry.GetItems())
    SendToPermanent(*item, selector);
}

bool TPluginLoader::SendToPermanent(const TPluginRegistryItem& item, TPluginSelector selector) {
  // Only items that subscribed through RegisterToSelector are called; the overload taking a number
  // skips this check.
  if (!item.FSelectors.Contains(selector))
    return false;
  return SendToPermanent(item, SelectorNumber(selector));
}

bool TPluginLoader::SendToPermanent(const TPluginRegistryItem& item, int32_t selectorNumber) {
  // The property alone is not enough: the library must also be held in FPermanent, otherwise
  // PluginMain would load and unload it just for this message.
  if (item.FModule.Verb != TPluginModuleVerb::Lib || !item.FProperties.Contains(TPluginProperty::Permanent) ||
      !FPermanent.contains(item.FModule.Path))
    return false;
  return PluginMain(item, selectorNumber);
}

// Translates to the numbers of the C interface, so the order of the enum is free to change.
// RegisterToSelector searches this mapping backwards; a value outside the switch gives -1.
int32_t TPluginLoader::SelectorNumber(TPluginSelector selector) {
  switch (selector) {
  case TPluginSelector::HostStart:
    return PLUGIN_SELECTOR_HOST_START;
  case TPluginSelector::HostShow:
    return PLUGIN_SELECTOR_HOST_SHOW;
  case TPluginSelector::HostQuit:
    return PLUGIN_SELECTOR_HOST_QUIT;
  case TPluginSelector::DocumentActivated:
    return PLUGIN_SELECTOR_DOCUMENT_ACTIVATED;
  case TPluginSelector::DocumentChanged:
    return PLUGIN_SELECTOR_DOCUMENT_CHANGED;
  case TPluginSelector::DocumentAllClosed:
    return PLUGIN_SELECTOR_DOCUMENT_ALL_CLOSED;
  }
  return -1;
}
