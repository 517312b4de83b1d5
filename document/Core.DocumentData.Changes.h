#pragma once
// What a command, a stroke or a plug-in call changed in one document. While a collection is
// open, the document model records every change it makes into its document's collector; the
// one who opened the outermost collection announces the set once, on the main thread, as a
// TDocumentChangedMessage, and the views refresh themselves from it.

#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "document/Core.History.Item.h"
#include "engine/base/ZTK.EnumSet.h"
#include "engine/base/ZTK.Types.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

class TDocumentData;
class TZTKCustomLayer;
class TZTKDocument;

// The parts of a change set. The kinds marked "items" name the layers or saved selections
// they concern by ID.
enum class TDocumentChange : uint8_t {
  LayerAdded,                // items
  LayerDeleted,              // items
  LayerMoved,                // items: moved in the stack, or into or out of a group
  LayerProperties,           // items: name, visibility, opacity, blend mode, locks, colour, options, style
  LayerPixels,               // items: the layer's own pixels or place
  ActiveLayer,
  History,                   // entries added or dropped, or the current entry moved
  HistoryStep,               // undo or redo put an earlier state back: Restore() says what to draw again
  Selection,                 // the live selection's mask or place
  SavedSelectionAdded,       // items
  SavedSelectionDeleted,     // items
  ActiveSavedSelection,
  SavedSelectionProperties,  // items: name or place
  SavedSelectionPixels,      // items: mask
  Size,                      // width or height
  Resolution,                // dots per inch alone: no pixel moves
  Mode,                      // colour mode
  Guides,
  Grid,                      // the square and perspective grids and which grid elements show
  Pixels,                    // Area(): the document image to draw again
};
inline constexpr int32_t DocumentChangeCount = 20;
using TDocumentChangeKinds = TZTKEnumSet<TDocumentChange>;

// One collected change set: its kinds, the IDs each item kind names (in recording order, each
// once), the area of the document image to draw again and what an undo or redo restored. What
// is added in a set is reported as added only, and what is added and deleted again not at all.
class TDocumentChanges {
public:
  TDocumentChangeKinds Kinds() const { return FKinds; }
  bool Contains(TDocumentChange kind) const { return FKinds.Contains(kind); }
  bool IsEmpty() const { return FKinds.IsEmpty(); }
  const std::vector<int32_t>& Items(TDocumentChange kind) const { return FItems[std::size_t(kind)]; }
  // Whether the item kind names the ID.
  bool Has(TDocumentChange kind, int32_t id) const;
  // Document pixels; WholeDocumentArea for the whole image, empty without Pixels.
  const TRect& Area() const { return FArea; }
  // What the restores of a HistoryStep reported.
  const THistoryItemRestoreOptions& Restore() const { return FRestore; }

  void Include(TDocumentChange kind) { FKinds.Include(kind); }
  void Include(TDocumentChange kind, int32_t id);
  // Includes Pixels with the area; WholeDocumentArea swallows every other area.
  void IncludeArea(const TRect& area);
  // Includes HistoryStep with what the restores reported.
  void IncludeRestore(const THistoryItemRestoreOptions& options);

private:
  void Remove(TDocumentChange kind, int32_t id);

  TDocumentChangeKinds FKinds;
  std::array<std::vector<int32_t>, DocumentChangeCount> FItems;
  TRect FArea;
  THistoryItemRestoreOptions FRestore;
};

// The change collector of one document. Collections nest: Begin opens one, or joins the one
// already open (also from another thread), and the outermost End hands the set over. Outside
// a collection nothing is recorded, so what files and copies build never reaches the views.
// Any thread may record; the lock is held only to add to the set.
class TDocumentDataChanges {
public:
  void Begin();
  // The collected set when this closed the outermost collection, which empties it.
  std::optional<TDocumentChanges> End();
  bool Collecting() const { return FDepth.load(std::memory_order_acquire) > 0; }

  void Record(TDocumentChange kind);
  void Record(TDocumentChange kind, int32_t id);
  void RecordArea(const TRect& area);
  // A change of one layer with the part of the image it shows differently. A layer added in
  // this collection shows only what its pixels cover: its properties and moves record nothing.
  void RecordLayer(TDocumentChange kind, int32_t id, const TRect& area);
  void RecordRestore(const THistoryItemRestoreOptions& options);

private:
  template <class TChange>
  void Add(TChange&& change);

  std::atomic<int32_t> FDepth{0};
  std::mutex FLock;
  TDocumentChanges FChanges;
};

// The collector of the document that owns the engine document, or that holds the layer; null
// for an engine document without owner and a layer outside every document.
TDocumentDataChanges* DocumentChangesOf(const TZTKDocument& document);
TDocumentDataChanges* DocumentChangesOf(const TZTKCustomLayer& layer);

// A document changed: the document's data (to compare with, never to keep) and its changes.
class TDocumentChangedMessage : public TNotifyMessage {
public:
  TDocumentChangedMessage(const TDocumentData* document, TDocumentChanges changes)
      : FDocument(document), FChanges(std::move(changes)) {}
  const TDocumentData* Document() const { return FDocument; }
  const TDocumentChanges& Changes() const { return FChanges; }

private:
  const TDocumentData* FDocument;
  TDocumentChanges FChanges;
};
