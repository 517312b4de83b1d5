#pragma once
// Brackets one change of a text layer: StartEditing records the layer's state for undo (not
// for a new layer, which had none; not when the change folds into the previous "Text tool"
// entry), StopEditing either commits one history entry "Text tool", one recorded event and the
// modified flag, or puts the layer back as it was. Main thread only.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "tools/Velmira.Tools.Text.Types.h"

#include <cstdint>
#include <memory>

class TDocumentChangesScope;
class TDocumentData;
class THistoryItem;
class TTextLayer;

class TTextToolEditor {
public:
  TTextToolEditor(std::shared_ptr<IDocuments> documents, std::shared_ptr<ILocalization> localization,
                  std::shared_ptr<IMessenger> messenger);
  ~TTextToolEditor();
  TTextToolEditor(const TTextToolEditor&) = delete;
  TTextToolEditor& operator=(const TTextToolEditor&) = delete;

  // originalLayerIndex is the layer active before the change, made active again when a new
  // layer is cancelled.
  void StartEditing(int32_t documentID, TTextLayer* layer, int32_t originalLayerIndex, TTextToolMode mode,
                    bool mergeUndo);
  // Does nothing of its own when StartEditing found no document.
  void StopEditing(bool apply);
  int32_t DocumentID() const { return FDocumentID; }

private:
  bool IsMergeTarget(const TDocumentData& data) const;
  void RecordCreation(TDocumentData& data);

  int32_t FDocumentID = -1;
  TTextLayer* FLayer = nullptr;
  int32_t FOriginalLayerIndex = -1;
  TTextToolMode FMode = TTextToolMode::Create;
  TDocumentData* FDocumentData = nullptr;
  std::unique_ptr<THistoryItem> FUndoItem;
  bool FMergeUndo = false;
  std::unique_ptr<TDocumentChangesScope> FChanges;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IMessenger> FMessenger;
};

// "Text tool", translated.
QString TextToolCaption(const ILocalization& localization);
