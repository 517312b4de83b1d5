/*
 * Keeps layers in paint order and carries out adding, moving, copying and freeing them. The
 * collection owns each layer through a unique_ptr while the layer holds a plain pointer back;
 * InsertItem and RemoveItem set both ends together, so membership changes go through them. A layer
 * looks up its index in the collection when asked, so no stored index can go stale. Change notices
 * run from a visible layer's Changed to the collection's OnChange.
 */
#include "engine/ZTK.Layers.h"

#include "engine/ZTK.UpdateBracket.h"

#include <algorithm>

// ============================================================================================
// TZTKLayerCollection
// ============================================================================================

TZTKLayerCollection::TZTKLayerCollection(TZTKDocument* document) : FDocument(document) {}

// Left to the vector, OnDestroy would fire only from the base destructor, after the derived parts
// of a layer are gone.
TZTKLayerCollection::~TZTKLayerCollection() {
  Clear();
}

TZTKCustomLayer* TZTKLayerCollection::Add(TLayerClass itemClass) {
  std::unique_ptr<TZTKCustomLayer> layer = itemClass();
  // Fetched before the move below empties layer; the collection owns the object from then on.
  TZTKCustomLayer* added = layer.get();
  InsertItem(std::move(layer));
  return added;
}

TZTKCustomLayer* TZTKLayerCollection::Insert(int32_t index, TLayerClass itemClass) {
  TZTKUpdateBracket bracket(*this);
  TZTKCustomLayer* layer = Add(itemClass);
  // Add has put the layer on top, so this moves it down: index 1 turns A B C N into A N B C.
  layer->SetIndex(index);
  return layer;
}

void TZTKLayerCollection::RaiseIndexError(int32_t index) {
  throw EZTKListIndexError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

void TZTKLayerCollection::SetItem(int32_t index, const TZTKCustomLayer* value) {
  Items(index)->Assign(value);
}

void TZTKLayerCollection::Delete(int32_t index) {
  DestroyLayer(RemoveItem(Items(index)));
}

void TZTKLayerCollection::Clear() {
  TZTKUpdateBracket bracket(*this);
  while (!FItems.empty()) {
    // The layer has left FItems before its OnDestroy runs, and the back is read anew on each pass,
    // so a handler may remove further layers.
    DestroyLayer(RemoveItem(FItems.back().get()));
  }
}

void TZTKLayerCollection::Assign(const TZTKPersistent* source) {
  const auto* other = dynamic_cast<const TZTKLayerCollection*>(source);
  if (other == nullptr) {
    TZTKPersistent::Assign(source);
    return;
  }
  if (other == this) {
    return;  // clearing first would free the very layers to copy
  }
  TZTKUpdateBracket bracket(*this);
  Clear();
  for (const std::unique_ptr<TZTKCustomLayer>& layer : other->FItems) {
    // LayerClass is virtual, so the source layer picks the type of the copy; a subclass that does
    // not override it is copied as its base class.
    Add(layer->LayerClass())->Assign(layer.get());
  }
}

void TZTKLayerCollection::InsertItem(std::unique_ptr<TZTKCustomLayer> layer) {
  TZTKUpdateBracket bracket(*this);
  layer->FLayerCollection = this;
  FItems.push_back(std::move(layer));
}

std::unique_ptr<TZTKCustomLayer> TZTKLayerCollection::RemoveItem(TZTKCustomLayer* layer) {
  TZTKUpdateBracket bracket(*this);
  const int32_t index = IndexOf(layer);
  if (index < 0) {
    return nullptr;
  }
  std::unique_ptr<TZTKCustomLayer> removed = std::move(FItems[std::size_t(index)]);
  // The entry is already null after the move, so erasing it frees nothing.
  FItems.erase(FItems.begin() + index);
  removed->FLayerCollection = nullptr;
  return removed;
}

int32_t TZTKLayerCollection::IndexOf(const TZTKCustomLayer* layer) const {
  const auto found = std::find_if(FItems.begin(), FItems.end(),
                                  [layer](const std::unique_ptr<TZTKCustomLayer>& item) { return item.get() == layer; });
  return found == FItems.end() ? -1 : int32_t(found - FItems.begin());
}

void TZTKLayerCollection::Changed() {
  if (OnChange) {
    OnChange(*this);
  }
}

// Both indices must be in range; SetIndex sees to that. With A B C D, 1 to 3 gives A C D B and 3
// to 1 gives A D B C. Only the owning pointers move, so layer addresses stay valid.
void TZTKLayerCollection::Move(int32_t from, int32_t to) {
  const auto first = FItems.begin();
  if (from < to) {
    std::rotate(first + from, first + from + 1, first + to + 1);
  } else {
    std::rotate(first + to, first + from, first + from + 1);
  }
}

// Takes ownership, so the layer is freed when the call ends; null, as RemoveItem returns for a
// stranger, is ignored.
void TZTKLayerCollection::DestroyLayer(std::unique_ptr<TZTKCustomLayer> layer) {
  // Listeners of OnDestroy see the whole layer, before any part of it is torn down.
  if (layer) {
    layer->BeforeDestruction();
  }
}

// ============================================================================================
// TZTKCustomLayer
// ============================================================================================

TZTKCustomLayer::~TZTKCustomLayer() {
  BeforeDestruction();
}

void TZTKCustomLayer::BeforeDestruction() {
  // DestroyLayer calls this first and the destructor calls it again; the flag, set before the
  // handler runs, keeps OnDestroy to one firing.
  if (FDestroying) {
    return;
  }
  FDestroying = true;
  if (OnDestroy) {
    OnDestroy(*this);
  }
}

void TZTKCustomLayer::Assign(const TZTKPersistent* source) {
  const auto* other = dynamic_cast<const TZTKCustomLayer*>(source);
  if (other == nullptr) {
    TZTKPersistent::Assign(source);
    return;
  }
  TZTKUpdateBracket bracket(*this);
  // The fields are written directly, so an overridden SetVisible does not run.
  FTag = other->FTag;
  FVisible = other->FVisible;
}

bool TZTKCustomLayer::DoHitTest(int32_t, int32_t) {
  return true;
}

void TZTKCustomLayer::MouseDown(TZTKMouseButton button, TZTKShiftState shift, int32_t x, int32_t y) {
  if (OnMouseDown) {
    OnMouseDown(*this, button, shift, float(x), float(y));
  }
}

void TZTKCustomLayer::MouseMove(TZTKShiftState shift, int32_t x, int32_t y) {
  if (OnMouseMove) {
    OnMouseMove(*this, shift, float(x), float(y));
  }
}

void TZTKCustomLayer::MouseUp(TZTKMouseButton button, TZTKShiftState shift, int32_t x, int32_t y) {
  if (OnMouseUp) {
    OnMouseUp(*this, button, shift, float(x), float(y));
  }
}

void TZTKCustomLayer::Paint(TZTKBuffer*, TZTKBuffer*, const TRect&) const {}

void TZTKCustomLayer::SetIndex(int32_t value) {
  const int32_t current = GetIndex();
  // An index of -1 means there is no collection, so this also guards the pointer used below.
  if (current < 0 || value == current) {
    return;
  }
  value = std::clamp(value, int32_t(0), FLayerCollection->Count() - 1);
  // Clamping can lead back to the current place: with three layers, asking 3 for the top one gives
  // 2.
  if (value == current) {
    return;
  }
  if (FVisible) {
    TZTKUpdateBracket bracket(*FLayerCollection);
    FLayerCollection->Move(current, value);
  } else {
    FLayerCollection->Move(current, value);
  }
}

void TZTKCustomLayer::SetVisible(bool value) {
  FVisible = value;
}

bool TZTKCustomLayer::HitTest(int32_t x, int32_t y) {
  bool passed = DoHitTest(x, y);
  if (OnHitTest) {
    OnHitTest(*this, x, y, passed);
  }
  return passed;
}

int32_t TZTKCustomLayer::GetIndex() const {
  return FLayerCollection != nullptr ? FLayerCollection->IndexOf(this) : -1;
}

void TZTKCustomLayer::BringToFront() {
  if (FLayerCollection != nullptr) {
    // Count is one past the last index; SetIndex clamps it to the top.
    SetIndex(FLayerCollection->Count());
  }
}

void TZTKCustomLayer::SendToBack() {
  SetIndex(0);
}

void TZTKCustomLayer::SetLayerCollection(TZTKLayerCollection* value) {
  if (value == FLayerCollection) {
    return;
  }
  // Layers are owned by their collection's unique_ptr, so a move from or to no collection would
  // leave ownership undefined here.
  if (FLayerCollection == nullptr || value == nullptr) {
    throw EVelmiraError("A layer is handed between collections only; its owner adds or deletes it");
  }
  // Ownership passes straight from one collection to the other, so this stays alive throughout; no
  // OnDestroy fires.
  value->InsertItem(FLayerCollection->RemoveItem(this));
}

void TZTKCustomLayer::Changed() {
  if (FLayerCollection != nullptr && FVisible) {
    FLayerCollection->Changed();
  }
}

// ============================================================================================
// TZTKPositionedLayer
// ============================================================================================

void TZTKPositionedLayer::Assign(const TZTKPersistent* source) {
  if (const auto* other = dynamic_cast<const TZTKPositionedLayer*>(source)) {
    TZTKUpdateBracket bracket(*this);
    FLocation = other->FLocation;
    FBorder = other->FBorder;
    FScaled = other->FScaled;
  }
  // Runs for every source: a plain layer still hands over Tag and Visible, and a source that is no
  // layer is turned down there.
  TZTKCustomLayer::Assign(source);
}

TFloatRect TZTKPositionedLayer::GetAdjustedLocation() const {
  const TZTKCoordXForm* xform = LayerCollection() != nullptr ? LayerCollection()->CoordXForm() : nullptr;
  if (!FScaled || xform == nullptr) {
    return FLocation;
  }
  // A ScaleX of 65536 keeps the size. With ScaleX 131072 and ShiftX 10, v = 5 becomes 5 * 2 + 10 =
  // 20.
  const auto mapX = [xform](float v) { return float(double(v) * xform->ScaleX / 65536.0 + xform->ShiftX); };
  const auto mapY = [xform](float v) { return float(double(v) * xform->ScaleY / 65536.0 + xform->ShiftY); };
  return {mapX(FLocation.Left), mapY(FLocation.Top), mapX(FLocation.Right), mapY(FLocation.Bottom)};
}

bool TZTKPositionedLayer::DoHitTest(int32_t x, int32_t y) {
  const TFloatRect r = GetAdjustedLocation();
  // Half-open, so two layers sharing an edge do not both claim it: Left 0 and Right 10 take x from
  // 0 to 9.
  const bool inside = r.Left <= float(x) && float(x) < r.Right && r.Top <= float(y) && float(y) < r.Bottom;
  return inside && TZTKCustomLayer::DoHitTest(x, y);
}

TFloatRect TZTKPositionedLayer::Normalized(const TFloatRect& value) {
  // Swapped edges are put in order, as DoHitTest needs: Left 10 and Right 4 become 4 and 10.
  return {std::min(value.Left, value.Right), std::min(value.Top, value.Bottom), std::max(value.Right, value.Left),
          std::max(value.Bottom, value.Top)};
}

void TZTKPositionedLayer::SetLocation(const TFloatRect& value) {
  FLocation = Normalized(value);
  // Notifies even when the rectangle is unchanged, unlike SetScaled.
  Changed();
}

void TZTKPositionedLayer::SetScaled(bool value) {
  if (value != FScaled) {
    FScaled = value;
    Changed();
  }
}
