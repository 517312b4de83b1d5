#pragma once
// The walk of the area iterator: records the layer for undo, picks the pixels the plug-in's
// callback reads, cuts the layer (or its selected part) into clips of 128 x 128 pixels and
// hands each clip's pixels to the callback, on the calling thread or on every worker of the
// engine's pool, and shows the progress the plug-in reports.

#include "core/Core.Container.h"
#include "core/bitmap/Core.ProcessProgress.h"
#include "plugins/velmira_plugin.h"

#include <cstdint>
#include <memory>

class ICheck;
class IPluginDataAccessBlockHelper;
class IPluginHostBlockHelper;
class IPluginHostSession;
class IPluginHostUndo;
class IProgress;
class TDocumentData;
class TZTKBitmap;

class IPluginAreaIteratorBlockHelper {
public:
  virtual ~IPluginAreaIteratorBlockHelper();
  // Runs func over the clips of the layer at layerIndex; returns when every clip is done.
  // Raises when a clip's callback raised (the clips not yet begun are skipped) or when the
  // document is too large to render for reading.
  virtual void Iterate(TDocumentData& document, int32_t layerIndex, bool applySelection, uint32_t options,
                       TIteratorFunction func, void* data) = 0;
  // One clip more done; from any thread.
  virtual void StepProgress() = 0;
};

class TPluginAreaIteratorBlockHelper : public IPluginAreaIteratorBlockHelper {
public:
  using Inject = TInject<IPluginHostUndo, IPluginHostSession, IProgress, IPluginHostBlockHelper, ICheck,
                         IPluginDataAccessBlockHelper>;
  TPluginAreaIteratorBlockHelper(std::shared_ptr<IPluginHostUndo> undo, std::shared_ptr<IPluginHostSession> session,
                                 std::shared_ptr<IProgress> progress, std::shared_ptr<IPluginHostBlockHelper> hostHelper,
                                 std::shared_ptr<ICheck> check, std::shared_ptr<IPluginDataAccessBlockHelper> dataHelper);
  ~TPluginAreaIteratorBlockHelper() override;

  void Iterate(TDocumentData& document, int32_t layerIndex, bool applySelection, uint32_t options,
               TIteratorFunction func, void* data) override;
  void StepProgress() override;

private:
  class TProgressWindow;

  void RecordUndo(TDocumentData& document, int32_t layerIndex, uint32_t options);
  std::unique_ptr<TZTKBitmap> Source(TDocumentData& document, int32_t layerIndex, uint32_t options);
  void Walk(TDocumentData& document, int32_t layerIndex, bool applySelection, uint32_t options,
            TZTKBitmap* source, TIteratorFunction func, void* data);

  TProcessProgress FIteratorProgress;
  std::shared_ptr<IPluginHostUndo> FUndo;
  std::shared_ptr<IPluginHostSession> FSession;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<IPluginHostBlockHelper> FHostHelper;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IPluginDataAccessBlockHelper> FDataHelper;
};
