#pragma once
// The plug-in interface: creates and owns the block table, the registry, the loader and
// the two blocks that exist outside any plug-in call (main and register).

#include <QByteArray>

#include <memory>
#include <vector>

class TPluginBlocks;
class TPluginRegistry;
class TPluginLoader;
class TPluginMainBlockFactory;
class TPluginRegisterBlockFactory;

class TPluginInterface {
public:
  TPluginInterface();
  // Frees in reverse order; the loader unloads the permanent libraries.
  ~TPluginInterface();
  TPluginInterface(const TPluginInterface&) = delete;
  TPluginInterface& operator=(const TPluginInterface&) = delete;

  // The live instance, or null.
  static TPluginInterface* Instance();

  TPluginBlocks& Blocks() { return *FBlocks; }
  TPluginRegistry& Registry() { return *FRegistry; }
  TPluginLoader& Loader() { return *FLoader; }
  TPluginMainBlockFactory& MainBlock() { return *FMainBlock; }
  TPluginRegisterBlockFactory& RegisterBlock() { return *FRegisterBlock; }
  // Names the register block refuses.
  std::vector<QByteArray>& RefusedNames();

private:
  std::unique_ptr<TPluginBlocks> FBlocks;
  std::unique_ptr<TPluginRegistry> FRegistry;
  std::unique_ptr<TPluginLoader> FLoader;
  std::unique_ptr<TPluginMainBlockFactory> FMainBlock;
  std::unique_ptr<TPluginRegisterBlockFactory> FRegisterBlock;
};
