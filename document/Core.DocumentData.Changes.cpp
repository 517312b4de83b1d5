/*
 * Gathers the changes made to a document while at least one collection is open and reduces them to
 * a set without redundant entries. Begin raises a depth count; the record methods hand a small
 * function to Add, which runs it on the shared set under the lock. End lowers the count and moves
 * the set out when it reaches zero, so a Begin without its End keeps the set from being handed
 * over. Code that holds only an engine document or a layer reaches the collector through
 * DocumentChangesOf, which can return null.
 */
#include "document/Core.DocumentData.Changes.h"

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.Document.h"
#include "engine/ZTK.Layers.h"

#include <algorithm>
#include <utility>

// ==========================================================================================
// TDocumentChanges
// ==========================================================================================

bool TDocumentChanges::Has(TDocumentChange kind, int32_t id) const {
  const std::vector<int32_t>& items = Items(kind);
  return std::find(items.begin(), items.end(), id) != items.end();
}

namespace {

using C = TDocumentChange;

// The item kinds that an addition or a deletion in the same set makes pointless to report.
struct TItemFamily {
  C Added, Deleted;
  TDocumentChangeKinds Changed;
};
constexpr std::array<TItemFamily, 2> ItemFamilies{{
    {C::LayerAdded, C::LayerDeleted, {C::LayerMoved, C::LayerProperties, C::LayerPixels}},
    {C::SavedSelectionAdded, C::SavedSelectionDeleted, {C::SavedSelectionProperties, C::SavedSelectionPixels}},
}};

// Null for a kind outside both families, such as Guides; Include then records it without any
// merging.
const TItemFamily* FamilyOf(TDocumentChange kind) {
  for (const TItemFamily& family : ItemFamilies)
    if (kind == family.Added || kind == family.Deleted || family.Changed.Contains(kind)) return &family;
  return nullptr;
}

}  // namespace

void TDocumentChanges::Remove(TDocumentChange kind, int32_t id) {
  std::vector<int32_t>& items = FItems[std::size_t(kind)];
  items.erase(std::remove(items.begin(), items.end(), id), items.end());
  // A kind stays in FKinds only while it still names an ID, so Contains and IsEmpty do not report
  // a change that was cancelled.
  if (items.empty()) FKinds.Exclude(kind);
}

// Merges by ID. LayerPixels 7 followed by LayerAdded 7 leaves only LayerAdded 7, and a later
// LayerDeleted 7 removes that too, leaving nothing for layer 7.
void TDocumentChanges::Include(TDocumentChange kind, int32_t id) {
  if (Has(kind, id)) return;
  if (const TItemFamily* family = FamilyOf(kind)) {
    if (kind == family->Added || kind == family->Deleted) {
      for (int32_t i = 0; i < DocumentChangeCount; ++i)
        if (family->Changed.Contains(C(i))) Remove(C(i), id);
    } else if (Has(family->Added, id))
      return;
    if (kind == family->Deleted && Has(family->Added, id)) {
      Remove(family->Added, id);
      return;
    }
  }
  FKinds.Include(kind);
  FItems[std::size_t(kind)].push_back(id);
}

void TDocumentChanges::IncludeArea(const TRect& area) {
  const bool whole = area == WholeDocumentArea;
  if (!whole && area.IsEmpty()) return;
  FKinds.Include(TDocumentChange::Pixels);
  // Once the whole image is marked, the area must stay exactly that value, because it is
  // recognised by comparison; a union could change it.
  if (FArea == WholeDocumentArea) return;
  FArea = whole ? WholeDocumentArea : UnionArea(FArea, area);
}

void TDocumentChanges::IncludeRestore(const THistoryItemRestoreOptions& options) {
  FKinds.Include(TDocumentChange::HistoryStep);
  FRestore.Append(options);
}

// ==========================================================================================
// TDocumentDataChanges
// ==========================================================================================

void TDocumentDataChanges::Begin() { FDepth.fetch_add(1, std::memory_order_acq_rel); }

std::optional<TDocumentChanges> TDocumentDataChanges::End() {
  std::lock_guard lock(FLock);
  if (FDepth.load(std::memory_order_acquire) <= 0) return std::nullopt;
  // fetch_sub returns the count before the subtraction: with two open collections the first End
  // sees 2 and returns nothing, the second sees 1 and takes the set. The check above keeps a
  // surplus End from pushing the count below zero.
  if (FDepth.fetch_sub(1, std::memory_order_acq_rel) != 1) return std::nullopt;
  return std::exchange(FChanges, TDocumentChanges());
}

template <class TChange>
void TDocumentDataChanges::Add(TChange&& change) {
  // Spares the lock when nothing is being collected. The function runs with the non-recursive lock
  // held, so it must not call a record method itself.
  if (!Collecting()) return;
  std::lock_guard lock(FLock);
  // The collection may have closed meanwhile; its set is gone.
  if (Collecting()) change(FChanges);
}

void TDocumentDataChanges::Record(TDocumentChange kind) {
  Add([kind](TDocumentChanges& changes) { changes.Include(kind); });
}

void TDocumentDataChanges::Record(TDocumentChange kind, int32_t id) {
  Add([kind, id](TDocumentChanges& changes) { changes.Include(kind, id); });
}

void TDocumentDataChanges::RecordArea(const TRect& area) {
  Add([&area](TDocumentChanges& changes) { changes.IncludeArea(area); });
}

void TDocumentDataChanges::RecordLayer(TDocumentChange kind, int32_t id, const TRect& area) {
  Add([&](TDocumentChanges& changes) {
    const bool shown = kind != TDocumentChange::LayerProperties && kind != TDocumentChange::LayerMoved;
    // Include would drop these kinds for an added layer anyway; returning here also keeps their
    // area out of the set. Pixel changes go on, since their area must still be drawn.
    if (!shown && changes.Has(TDocumentChange::LayerAdded, id)) return;
    changes.Include(kind, id);
    changes.IncludeArea(area);
  });
}

void TDocumentDataChanges::RecordRestore(const THistoryItemRestoreOptions& options) {
  Add([&options](TDocumentChanges& changes) { changes.IncludeRestore(options); });
}

// ==========================================================================================
// Finding the collector
// ==========================================================================================

TDocumentDataChanges* DocumentChangesOf(const TZTKDocument& document) {
  TDocumentData* owner = document.Owner();
  return owner ? &owner->Changes() : nullptr;
}

TDocumentDataChanges* DocumentChangesOf(const TZTKCustomLayer& layer) {
  const TZTKLayerCollection* collection = layer.LayerCollection();
  const TZTKDocument* document = collection ? collection->Document() : nullptr;
  return document ? DocumentChangesOf(*document) : nullptr;
}
