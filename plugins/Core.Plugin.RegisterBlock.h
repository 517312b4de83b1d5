#pragma once
// The register block (id 1001), through which a library declares its entry points while
// it is asked to register. Every entry refers to the loader's current library.

#include "plugins/Core.Plugin.Registry.h"
#include "plugins/velmira_plugin.h"

#include <QByteArray>

#include <vector>

class TPluginBlocks;
class TPluginLoader;

class TPluginRegisterBlockFactory {
public:
  // Fills the record, adds it under id 1001 and writes it into the main block.
  TPluginRegisterBlockFactory(TPluginBlocks& blocks, TPluginRegistry& registry, TPluginLoader& loader);
  ~TPluginRegisterBlockFactory();
  TPluginRegisterBlockFactory(const TPluginRegisterBlockFactory&) = delete;
  TPluginRegisterBlockFactory& operator=(const TPluginRegisterBlockFactory&) = delete;

  TPluginRegisterBlock* Block() { return &FBlock; }

  // Names that are refused registration.
  std::vector<QByteArray> FBlacklist;

private:
  TPluginRegistry& FRegistry;
  TPluginLoader& FLoader;
  alignas(8) TPluginRegisterBlock FBlock;

  struct TRegistration;
  int32_t RegisterItem(const TRegistration& registration);

  // Results: 0 success, -1 an exception was caught and logged, -2 refused, -4 (selector) unknown.
  static int32_t SetProperties(int32_t properties);
  static int32_t RegisterFilter(const char* name, const char16_t* menuPath, const char16_t* menuCaption,
                                uint32_t colorModes);
  static int32_t RegisterAbout(const char* name, const char16_t* menuCaption);
  static int32_t RegisterDummy(const char* name);
  static int32_t RegisterFileLoader(const char* name, const char16_t* description, const char16_t* extension);
  static int32_t RegisterFileSaver(const char* name, const char16_t* description, const char16_t* extension,
                                   uint32_t features);
  static int32_t RegisterToSelector(const char* name, int32_t selector);
};
