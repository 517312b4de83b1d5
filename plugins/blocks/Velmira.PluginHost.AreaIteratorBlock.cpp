/*
 * Serves the block's plain function pointers, by which a filter starts a walk over a layer and
 * reports its progress. The entries carry no object, so they reach the factory through a file-wide
 * pointer that the constructor sets and the destructor clears. Process resolves the plug-in's
 * layer record to a layer and its document, then leaves the walk to the iterator helper, which
 * also takes the progress steps.
 */
#include "plugins/blocks/Velmira.PluginHost.AreaIteratorBlock.h"

#include "document/Core.DocumentData.h"
#include "engine/ZTK.ThreadPool.h"
#include "plugins/blocks/Velmira.PluginHost.AreaIteratorBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.LayerBlock.Helper.h"

namespace {

TPluginAreaIteratorBlockFactory* AreaIteratorBlockInstance = nullptr;

TPluginAreaIteratorBlockFactory& LiveAreaIteratorBlock() {
  if (!AreaIteratorBlockInstance)
    throw EVelmiraError(QStringLiteral("The area iterator block is gone"));
  return *AreaIteratorBlockInstance;
}

template <class TResult, class TWork>
TResult AreaIteratorBlockEntry(const char* entry, TResult failure, TWork&& work) {
  return PluginBlockEntry<TPluginAreaIteratorBlock>(entry, failure, std::forward<TWork>(work));
}

}  // namespace

struct TPluginAreaIteratorEntries {
  static int32_t Process(const char* entry, pPluginLayerObject layer, uint32_t options, TIteratorFunction func,
                         void* data, bool applySelection) {
    return AreaIteratorBlockEntry(entry, PLUGIN_ERROR, [&] {
      TPluginAreaIteratorBlockFactory& self = LiveAreaIteratorBlock();
      // An unknown layer leaves the document null as well, so one test below refuses both cases
      // together with a missing callback.
      TPixelLayer* target = self.FLayerHelper->GetLayer(layer);
      TDocumentData* document = target ? self.FLayerHelper->GetDocumentData(target) : nullptr;
      if (!document || !func)
        return PLUGIN_INVALID;
      // Iterate returns only when the walk is over, so PLUGIN_OK means finished; a raise leaves
      // the lambda before that result is reached.
      self.FIteratorHelper->Iterate(*document, target->GetIndex(), applySelection, options, func, data);
      return PLUGIN_OK;
    });
  }

  static int32_t ProcessNoSel(pPluginLayerObject layer, uint32_t options, TIteratorFunction func, void* data) {
    return Process("ProcessNoSel", layer, options, func, data, false);
  }

  static int32_t ProcessWithSel(pPluginLayerObject layer, uint32_t options, TIteratorFunction func, void* data) {
    return Process("ProcessWithSel", layer, options, func, data, true);
  }

  static int32_t UpdateProgressBar() {
    return AreaIteratorBlockEntry("UpdateProgressBar", PLUGIN_ERROR, [] {
      LiveAreaIteratorBlock().FIteratorHelper->StepProgress();
      return PLUGIN_OK;
    });
  }

  // The slot stays filled, so a plug-in that still calls it gets an error code instead of jumping
  // through a null pointer.
  static int32_t LockUnLockData(TPluginBool) {
    TLog<TPluginAreaIteratorBlock>::Warning("LockUnlockData (Deprecated)");
    return PLUGIN_ERROR;
  }

  // Needs neither the factory nor the guard, since the count comes from the engine's pool.
  static int32_t GetMaxThreads() { return TZTKThreadPool::Instance().WorkerCount(); }
};

TPluginAreaIteratorBlockFactory::TPluginAreaIteratorBlockFactory(
    std::shared_ptr<IPluginAreaIteratorBlockHelper> iteratorHelper,
    std::shared_ptr<IPluginLayerBlockHelper> layerHelper)
    : FIteratorHelper(std::move(iteratorHelper)), FLayerHelper(std::move(layerHelper)) {
  // The table is filled before the factory is published, so an entry never reaches a factory with
  // empty slots.
  Fill();
  AreaIteratorBlockInstance = this;
}

TPluginAreaIteratorBlockFactory::~TPluginAreaIteratorBlockFactory() {
  // If a second factory was built before this one goes, the pointer already names the second and
  // must stay.
  if (AreaIteratorBlockInstance == this)
    AreaIteratorBlockInstance = nullptr;
}

void TPluginAreaIteratorBlockFactory::Fill() {
  using E = TPluginAreaIteratorEntries;
  FBlock.BlockVersion = 4;
  FBlock.ProcessNoSel = &E::ProcessNoSel;
  FBlock.ProcessWithSel = &E::ProcessWithSel;
  FBlock.UpdateProgressBar = &E::UpdateProgressBar;
  FBlock.LockUnLockData = &E::LockUnLockData;
  FBlock.GetMaxThreads = &E::GetMaxThreads;
}

// BlockPtr hands out the table itself, writable, so each Initialize puts every slot back. The
// session is not kept here.
void TPluginAreaIteratorBlockFactory::Initialize(const std::shared_ptr<IPluginHostSession>&) {
  Fill();
}
