#pragma once
// The history item of one filter run: opened before the plug-in runs, filled by the blocks
// with the state they are about to change, and afterwards either made one entry of the
// document's history or used to put that state back.

#include "core/Core.Container.h"

#include <memory>

class IPluginHostSession;
class TDocumentData;
class THistoryItem;
class TPixelLayer;

class IPluginHostUndo {
public:
  virtual ~IPluginHostUndo();

  // Drops a leftover item; opens one for the document when the call asks for undo or for a
  // text-layer conversion (then only for the roll-back), and records its active layer.
  virtual void BeginAdd(TDocumentData* document) = 0;
  // Success: the item becomes one history entry when asked for undo and the blocks reported
  // an undo change. Failure: everything recorded goes back. The item is then closed.
  virtual void BeginEnd(bool success) = 0;
  // Puts back what the item recorded and closes it without a history entry.
  virtual void RollBack() = 0;
  // The open item, or null.
  virtual THistoryItem* GetItem() = 0;
  // The document of the open item, or null.
  virtual TDocumentData* GetDocument() = 0;
  // Reports an undo change (UndoChanged).
  virtual void Changed() = 0;
  // Before a block first writes into a layer: records the layer's colour and impasto tiles
  // and reports LayerChanged. False, recording nothing, for a layer outside the call's document.
  virtual bool PushLayerPixels(const TPixelLayer* layer) = 0;
};

class TPluginHostUndo : public IPluginHostUndo {
public:
  using Inject = TInject<IPluginHostSession>;
  explicit TPluginHostUndo(std::shared_ptr<IPluginHostSession> session);
  ~TPluginHostUndo() override;

  void BeginAdd(TDocumentData* document) override;
  void BeginEnd(bool success) override;
  void RollBack() override;
  THistoryItem* GetItem() override;
  TDocumentData* GetDocument() override;
  void Changed() override;
  bool PushLayerPixels(const TPixelLayer* layer) override;

private:
  void Reset();

  TDocumentData* FDocumentData = nullptr;
  std::unique_ptr<THistoryItem> FItem;
  std::shared_ptr<IPluginHostSession> FSession;
};
