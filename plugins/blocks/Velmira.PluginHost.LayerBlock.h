#pragma once
// The layer block (id 1008): plug-ins list a document's layers, take and set the active one
// and create pixel, group and text layers; each hands out a handle through which the plug-in
// reads and changes that layer: name, opacity, blend mode, colour tag, position, locks,
// grouping, the text of text layers, growing it and the colour under a point.

#include "core/Core.Container.h"
#include "plugins/Velmira.PluginHost.Block.h"
#include "plugins/velmira_plugin.h"

#include <memory>

class IDocuments;
class IFontsManager;
class IPluginDocumentBlockHelper;
class IPluginHostSession;
class IPluginHostStringBuffer;
class IPluginLayerBlockHelper;
class TPluginHostHandles;
struct TPluginLayerEntries;

class TPluginHostLayerBlockFactory : public IPluginHostBlock {
public:
  using Inject = TInject<IDocuments, IPluginDocumentBlockHelper, IPluginLayerBlockHelper, IFontsManager,
                         IPluginHostStringBuffer, IPluginHostSession, TPluginHostHandles>;
  TPluginHostLayerBlockFactory(std::shared_ptr<IDocuments> documents,
                               std::shared_ptr<IPluginDocumentBlockHelper> documentHelper,
                               std::shared_ptr<IPluginLayerBlockHelper> layerHelper,
                               std::shared_ptr<IFontsManager> fontsManager,
                               std::shared_ptr<IPluginHostStringBuffer> stringBuffer,
                               std::shared_ptr<IPluginHostSession> session, std::shared_ptr<TPluginHostHandles> handles);
  ~TPluginHostLayerBlockFactory() override;

  // Fills the record; the session is not kept.
  void Initialize(const std::shared_ptr<IPluginHostSession>& session) override;
  // Frees every handle of the call.
  void Clear() override;
  int32_t BlockId() const override { return PLUGIN_BLOCK_LAYER; }
  void* BlockPtr() override { return &FBlock; }

  TPluginLayerBlock& Block() { return FBlock; }
  // A handle record with every entry filled and ID 0.
  static TPluginLayerObject Prototype();

private:
  friend struct TPluginLayerEntries;
  void Fill();

  alignas(8) TPluginLayerBlock FBlock{};
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<IPluginDocumentBlockHelper> FDocumentHelper;
  std::shared_ptr<IPluginLayerBlockHelper> FLayerHelper;
  std::shared_ptr<IFontsManager> FFontsManager;
  std::shared_ptr<IPluginHostStringBuffer> FStringBuffer;
  std::shared_ptr<IPluginHostSession> FSession;
  std::shared_ptr<TPluginHostHandles> FHandles;
};
