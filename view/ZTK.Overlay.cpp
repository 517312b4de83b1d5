/*
 * Keeps overlays in an owned, ordered list and fires each overlay's destroy event at most once.
 * Ownership moves in two steps: Extract takes an overlay out and clears its back pointer, Adopt
 * appends it and sets the pointer; adding, deleting and changing collections all go through them.
 * An overlay stores no position but searches its collection for itself.
 */
#include "view/ZTK.Overlay.h"

#include "core/base/Core.Exception.h"

#include <algorithm>
#include <iterator>
#include <utility>

// TZTKCustomOverlay
// =================

TZTKCustomOverlay::~TZTKCustomOverlay() {
  NotifyDestroy();
}

void TZTKCustomOverlay::NotifyDestroy() {
  // Delete notifies first and the destructor calls again when the overlay is freed, so the flag
  // keeps the handler from running twice.
  if (FDestroyNotified) {
    return;
  }
  FDestroyNotified = true;
  if (OnDestroy) {
    OnDestroy(*this);
  }
}

TOverlayClass TZTKCustomOverlay::ClassType() const {
  return &OverlayFactory<TZTKCustomOverlay>;
}

void TZTKCustomOverlay::Paint(TZTKCustomImage& /*image*/, const TRect& /*clipRect*/) {}

void TZTKCustomOverlay::Changed() {}

int32_t TZTKCustomOverlay::Index() const {
  return FOverlayCollection != nullptr ? FOverlayCollection->IndexOf(*this) : -1;
}

void TZTKCustomOverlay::SetIndex(int32_t value) {
  const int32_t current = Index();
  if (current < 0 || current == value) {
    return;
  }
  // BringToFront passes Count: with 4 overlays, 4 becomes 3, and an overlay already on top then
  // leaves at the next test.
  value = std::clamp(value, 0, FOverlayCollection->Count() - 1);
  if (value == current) {
    return;
  }
  // Only a visible overlay's move is a change worth an update bracket.
  if (Visible) {
    FOverlayCollection->BeginUpdate();
  }
  FOverlayCollection->Move(current, value);
  if (Visible) {
    FOverlayCollection->EndUpdate();
  }
}

void TZTKCustomOverlay::BringToFront() {
  if (FOverlayCollection != nullptr) {
    SetIndex(FOverlayCollection->Count());
  }
}

void TZTKCustomOverlay::SendToBack() {
  SetIndex(0);
}

void TZTKCustomOverlay::SetOverlayCollection(TZTKOverlayCollection& value) {
  // A detached overlay has no collection that could hand over its owning pointer.
  if (FOverlayCollection == &value || FOverlayCollection == nullptr) {
    return;
  }
  value.Adopt(FOverlayCollection->Extract(*this));
}

// TZTKOverlayCollection
// =====================

TZTKOverlayCollection::TZTKOverlayCollection(TZTKCustomImage* owner) : FOwner(owner) {}

TZTKOverlayCollection::~TZTKOverlayCollection() {
  // Never closed again: overlays that look at the counter see a collection going away.
  BeginUpdate();
  Clear();
}

TZTKCustomOverlay& TZTKOverlayCollection::Add(TOverlayClass itemClass) {
  return Adopt(itemClass());
}

TZTKCustomOverlay& TZTKOverlayCollection::Insert(int32_t index, TOverlayClass itemClass) {
  BeginUpdate();
  TZTKCustomOverlay& item = Add(itemClass);
  item.SetIndex(index);
  EndUpdate();
  return item;
}

void TZTKOverlayCollection::Delete(int32_t index) {
  CheckIndex(index);
  // Runs the handler while the overlay is still whole and in the list, so it can read the
  // collection and index; in the base destructor the derived part is already gone.
  FItems[std::size_t(index)]->NotifyDestroy();
  const std::unique_ptr<TZTKCustomOverlay> item = Extract(*FItems[std::size_t(index)]);
}

void TZTKOverlayCollection::Clear() {
  BeginUpdate();
  while (!FItems.empty()) {
    TZTKCustomOverlay& last = *FItems.back();
    last.BeginUpdate();
    Delete(Count() - 1);
  }
  EndUpdate();
}

void TZTKOverlayCollection::Assign(const TZTKPersistent* source) {
  const auto* other = dynamic_cast<const TZTKOverlayCollection*>(source);
  if (other == nullptr) {
    TZTKPersistent::Assign(source);
    return;
  }
  BeginUpdate();
  try {
    while (!FItems.empty()) {
      Delete(Count() - 1);
    }
    for (const std::unique_ptr<TZTKCustomOverlay>& item : other->FItems) {
      Add(item->ClassType()).Assign(item.get());
    }
  } catch (...) {
    // The overlays copied before the exception stay in the list; only the bracket is closed.
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TZTKOverlayCollection::Changed() {
  for (const std::unique_ptr<TZTKCustomOverlay>& item : FItems) {
    item->Changed();
  }
}

TZTKCustomOverlay& TZTKOverlayCollection::Adopt(std::unique_ptr<TZTKCustomOverlay> item) {
  BeginUpdate();
  item->FOverlayCollection = this;
  FItems.push_back(std::move(item));
  EndUpdate();
  return *FItems.back();
}

std::unique_ptr<TZTKCustomOverlay> TZTKOverlayCollection::Extract(TZTKCustomOverlay& item) {
  const int32_t index = IndexOf(item);
  // An overlay of another collection gives -1 and raises here, before the bracket opens.
  CheckIndex(index);
  BeginUpdate();
  // Moved out first, so that erase destroys an empty pointer and not the overlay.
  std::unique_ptr<TZTKCustomOverlay> taken = std::move(FItems[std::size_t(index)]);
  FItems.erase(FItems.begin() + index);
  taken->FOverlayCollection = nullptr;
  EndUpdate();
  return taken;
}

TZTKCustomOverlay& TZTKOverlayCollection::Items(int32_t index) const {
  CheckIndex(index);
  return *FItems[std::size_t(index)];
}

void TZTKOverlayCollection::SetItem(int32_t index, const TZTKCustomOverlay& value) {
  Items(index).Assign(&value);
}

int32_t TZTKOverlayCollection::IndexOf(const TZTKCustomOverlay& item) const {
  const auto found = std::find_if(FItems.begin(), FItems.end(),
                                  [&](const std::unique_ptr<TZTKCustomOverlay>& p) { return p.get() == &item; });
  return found == FItems.end() ? -1 : int32_t(std::distance(FItems.begin(), found));
}

// Rotates only the span between the two positions, so the other overlays keep their order. With a
// b c d e, moving 1 to 3 gives a c d b e, and 3 to 1 gives a d b c e. Both positions must be
// valid; SetIndex clamps for that.
void TZTKOverlayCollection::Move(int32_t from, int32_t to) {
  const auto first = FItems.begin();
  if (from < to) {
    std::rotate(first + from, first + from + 1, first + to + 1);
  } else {
    std::rotate(first + to, first + from, first + from + 1);
  }
}

void TZTKOverlayCollection::CheckIndex(int32_t index) const {
  if (index < 0 || index >= Count()) {
    throw EVelmiraError(QString::asprintf("List index out of bounds (%d)", index));
  }
}
