#pragma once
// The data access block (id 1009): plug-ins take data objects over a layer's colour or impasto
// pixels, the undo item's copy of them, the selection mask, a saved selection's mask, a
// flattened rendering of the document or a new scratch bitmap, and copy rows, columns and
// areas of raw pixels through them. The first write into a layer records it for undo.

#include "core/Core.Container.h"
#include "plugins/Velmira.PluginHost.Block.h"
#include "plugins/velmira_plugin.h"

#include <memory>

class IPluginDataAccessBlockHelper;
class IPluginDocumentBlockHelper;
class IPluginHostUndo;
class IPluginLayerBlockHelper;
class IPluginSelectionChannelBlockHelper;
struct TPluginDataAccessEntries;

class TPluginHostDataAccessBlockFactory : public IPluginHostBlock {
public:
  using Inject = TInject<IPluginHostUndo, IPluginDataAccessBlockHelper, IPluginDocumentBlockHelper,
                         IPluginLayerBlockHelper, IPluginSelectionChannelBlockHelper>;
  TPluginHostDataAccessBlockFactory(std::shared_ptr<IPluginHostUndo> undo,
                                    std::shared_ptr<IPluginDataAccessBlockHelper> helper,
                                    std::shared_ptr<IPluginDocumentBlockHelper> documentHelper,
                                    std::shared_ptr<IPluginLayerBlockHelper> layerHelper,
                                    std::shared_ptr<IPluginSelectionChannelBlockHelper> channelHelper);
  ~TPluginHostDataAccessBlockFactory() override;

  // Fills the record; the session is not kept.
  void Initialize(const std::shared_ptr<IPluginHostSession>& session) override;
  // Frees every data object of the call, and with them their scratch bitmaps.
  void Clear() override;
  int32_t BlockId() const override { return PLUGIN_BLOCK_DATA_ACCESS; }
  void* BlockPtr() override { return &FBlock; }

  TPluginDataAccessBlock& Block() { return FBlock; }
  // A data object record with every entry filled and ID 0.
  static TPluginDataObject Prototype();

private:
  friend struct TPluginDataAccessEntries;
  void Fill();

  alignas(8) TPluginDataAccessBlock FBlock{};
  std::shared_ptr<IPluginHostUndo> FUndo;
  std::shared_ptr<IPluginDataAccessBlockHelper> FHelper;
  std::shared_ptr<IPluginDocumentBlockHelper> FDocumentHelper;
  std::shared_ptr<IPluginLayerBlockHelper> FLayerHelper;
  std::shared_ptr<IPluginSelectionChannelBlockHelper> FChannelHelper;
};
