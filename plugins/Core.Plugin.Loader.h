#pragma once
// Loads plug-in libraries by absolute path, finds their entry function PLGMain and calls
// it with the main block. A library stays loaded for one call unless it is permanent.
// Calls are made one at a time: the loader has a single current module.

#include "core/base/Core.Exception.h"
#include "plugins/Core.Plugin.Registry.h"

#include <QString>

#include <functional>
#include <map>

class TPluginBlocks;
class TPluginLoader;

// Plug-in code raised an exception or broke the calling rules; the library was unloaded.
class EPluginError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

using TPluginLoaderPluginMainEvent = std::function<void(const char* name, int32_t selector)>;

// The library the loader is calling right now.
class TPluginLoaderCurrent {
public:
  explicit TPluginLoaderCurrent(TPluginLoader& loader);
  ~TPluginLoaderCurrent();

  // Unloads what it held, then loads `path`; properties restart at 0.
  void Load(const QString& path);
  // Frees the library unless it is permanent, and forgets it.
  void Unload();
  void SetPermanent();
  void ResetPermanent();

  TPluginLoader& FLoader;
  QString FModule;
  void* FHandle = nullptr;
  int32_t FProperties = 0;  // the raw mask of the last SetProperties
};

class TPluginLoader {
public:
  TPluginLoader(TPluginRegistry& registry, TPluginBlocks& blocks);
  // Frees the permanent libraries.
  ~TPluginLoader();
  TPluginLoader(const TPluginLoader&) = delete;
  TPluginLoader& operator=(const TPluginLoader&) = delete;

  // The permanent handle of a permanent path; otherwise loads the library (only an
  // absolute path), keeping the thread's floating-point state; null when it fails.
  void* LoadModule(const QString& path);
  // Frees the library when forced or not permanent; the blocks it added leave the table.
  void UnloadModule(void* handle, bool force, const QString& path = {});
  // The entry function: a program function for Func, PLGMain of the (then current)
  // library for Lib; null when there is none.
  TPluginEntryPoint GetEntryPoint(const TPluginModule& module);

  // Calls the entry point; true when it answered 0 and left the floating-point state as
  // it found it. The current library is unloaded afterwards in every case. Raises
  // EPluginError when the plug-in raised; other exceptions (of FOnPluginMain) pass.
  bool PluginMain(const char* name, const TPluginModule& module, int32_t selector);
  bool PluginMain(const QString& libraryPath, int32_t selector);
  bool PluginMain(const TPluginRegistryItem& item, int32_t selector);

  void LoadPermanent();
  void UnloadPermanent();
  void SendToPermanent(TPluginSelector selector);
  bool SendToPermanent(const TPluginRegistryItem& item, TPluginSelector selector);
  bool SendToPermanent(const TPluginRegistryItem& item, int32_t selectorNumber);
  bool IsPermanent(const QString& path) const;

  static int32_t SelectorNumber(TPluginSelector selector);

  TPluginLoaderCurrent& Current() { return FCurrent; }

  TPluginRegistry& FRegistry;
  TPluginLoaderPluginMainEvent FOnPluginMain;

private:
  friend class TPluginLoaderCurrent;
  TPluginBlocks& FBlocks;
  std::map<QString, void*> FPermanent;
  TPluginLoaderCurrent FCurrent;

  bool IsPermanentHandle(void* handle) const;
  int32_t CallEntryPoint(TPluginEntryPoint entry, const char* name, int32_t selector, bool& fpuChanged);
};
