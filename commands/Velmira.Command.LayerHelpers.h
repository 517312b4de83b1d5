#pragma once
// What the layer commands share: reading the target layer, recording a layer's state into an
// open history entry, the estimates of document-sized bitmaps, and the checks of values a
// recording may hold.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "document/Core.History.Item.h"
#include "document/Core.Layer.h"
#include "engine/composite/ZTK.Composite.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class ILocalization;
class TCommandHistoryEntry;
class TDocumentData;

// The layer at index; null without document data or outside the list.
TPixelLayer* LayerAt(const TDocumentData* document, int32_t index);

// Whether deleting the layer (a group, with or without its layers) would leave the document
// without a layer, which the layer access refuses.
bool DeletionLeavesNoLayer(const TDocumentData& document, const TPixelLayer& layer, bool deleteGrouped);

// The active index of the document; -1 without a document.
int32_t ActiveLayerIndex(const std::shared_ptr<IDocument>& document);

// The content of a layer by its style: Pixel -> PixelLayerData; Text -> TextLayerData, then
// PixelLayerData; Group -> GroupLayerData; each data object with the given pop directions.
void PushLayerContent(THistoryItem& item, const TPixelLayer& layer, TRestoreDirections directions);
// LayerProperties and the content of a layer made by the command: restored on redo only,
// since undoing its creation removes it.
void PushCreatedLayer(THistoryItem& item, const TPixelLayer& layer);
// The full state of a layer with the default pop directions: LayerProperties, then
// GroupLayerData for a group, else PixelLayerData of its colour and impasto bitmaps (an absent
// impasto recorded as such), then TextLayerData for a text layer.
void PushLayerState(THistoryItem& item, const TPixelLayer& layer);

// Document width x height x bytes per pixel of the document's form of an 8-bit format, in
// 64 bits.
int64_t DocumentBitmapBytes(const TDocumentData& document, TZTKColorFormat format);

// Raises "Unsupported layer style %s" with the style's name unless the layer is a pixel layer:
// the last guard of a command that rewrites pixels, should CanExecute have been passed by.
void RequirePixelLayer(const TPixelLayer& layer);

// CanExecute of a command that adjusts a layer's own blending: InvalidParameter without a
// layer, NotSupported for a group or the background, else Ok.
TCanExecuteResult CheckAdjustableLayer(const TPixelLayer* layer);

// A name the recording can store: the event files count texts in 16 bits, so a longer name
// would make the recorded events unsaveable.
bool IsRecordableName(const QString& name);

// The values a recording may hold for a blend mode and a lock set.
bool IsBlendMode(TZTKBlendMode mode);
bool IsLayerLocking(TLayerLocking locking);


// A history entry kept open across a merge: ActiveLayer and LayerArrangement of the document
// when it opens, then the full state and the deletion of each layer that goes, and after the
// merge the full state and the creation of the merged (active) layer. Closed when it goes, also
// when the merge raises.
class TMergeHistoryEntry {
public:
  TMergeHistoryEntry(TDocumentData& document, const ILocalization& localization, const QString& caption);
  ~TMergeHistoryEntry();
  TMergeHistoryEntry(const TMergeHistoryEntry&) = delete;
  TMergeHistoryEntry& operator=(const TMergeHistoryEntry&) = delete;

  // Null when the history refused the entry.
  THistoryItem* Item() const;
  void PushRemoved(const TPixelLayer& layer);
  // Records the document's active layer as created and closes the entry.
  void Finish();

private:
  TDocumentData& FDocument;
  std::unique_ptr<TCommandHistoryEntry> FEntry;
};
