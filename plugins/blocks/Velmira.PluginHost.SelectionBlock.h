#pragma once
// The selection block (id 1010): whether a document has a live selection, its size and place,
// the part of a layer it covers, and replacing it by a rectangle of one mask value with undo.

#include "core/Core.Container.h"
#include "plugins/Velmira.PluginHost.Block.h"
#include "plugins/blocks/Velmira.PluginHost.BlockSession.h"
#include "plugins/velmira_plugin.h"

#include <memory>

class ICheck;
class IPluginDocumentBlockHelper;
class IPluginHostUndo;
class IPluginLayerBlockHelper;
struct TPluginSelectionEntries;

class TPluginSelectionBlockFactory : public IPluginHostBlock {
public:
  using Inject = TInject<IPluginDocumentBlockHelper, IPluginLayerBlockHelper, IPluginHostUndo, ICheck>;
  TPluginSelectionBlockFactory(std::shared_ptr<IPluginDocumentBlockHelper> documentHelper,
                               std::shared_ptr<IPluginLayerBlockHelper> layerHelper,
                               std::shared_ptr<IPluginHostUndo> undo, std::shared_ptr<ICheck> check);
  ~TPluginSelectionBlockFactory() override;

  void Initialize(const std::shared_ptr<IPluginHostSession>& session) override;
  void Clear() override;
  int32_t BlockId() const override { return PLUGIN_BLOCK_SELECTION; }
  void* BlockPtr() override { return &FBlock; }

  TPluginSelectionBlock& Block() { return FBlock; }

private:
  friend struct TPluginSelectionEntries;
  void Fill();

  alignas(8) TPluginSelectionBlock FBlock{};
  TPluginBlockSession FSession;
  std::shared_ptr<IPluginDocumentBlockHelper> FDocumentHelper;
  std::shared_ptr<IPluginLayerBlockHelper> FLayerHelper;
  std::shared_ptr<IPluginHostUndo> FUndo;
  std::shared_ptr<ICheck> FCheck;
};
