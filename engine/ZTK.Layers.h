#pragma once
// The engine's layer model: the ordered layer collection of a document (index 0 is the bottom
// layer, the paint order) and the two abstract layer classes every concrete layer builds on.

#include "core/base/Core.Exception.h"
#include "engine/ZTK.CoordXForm.h"
#include "engine/base/ZTK.EnumSet.h"
#include "engine/base/ZTK.Persistent.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QObject;
class TZTKBuffer;
class TZTKCustomLayer;
class TZTKDocument;
class TZTKLayerCollection;

// Raised for a layer index outside the collection.
class EZTKListIndexError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

enum class TLayerState : uint8_t { MouseLeft, MouseRight, MouseMiddle };
using TLayerStates = TZTKEnumSet<TLayerState>;

enum class TZTKMouseButton : uint8_t { Left, Right, Middle };
enum class TZTKShiftStateFlag : uint8_t { Shift, Alt, Ctrl, Left, Right, Middle, Double };
using TZTKShiftState = TZTKEnumSet<TZTKShiftStateFlag>;

// Creates a new layer of one class, not yet in any collection.
using TLayerClass = std::unique_ptr<TZTKCustomLayer> (*)();

template <class T>
std::unique_ptr<TZTKCustomLayer> CreateLayerOf() {
  return std::make_unique<T>();
}

using TZTKLayerNotifyEvent = std::function<void(TZTKCustomLayer& sender)>;
// May veto or force a hit through passed.
using THitTestEvent = std::function<void(TZTKCustomLayer& sender, int32_t x, int32_t y, bool& passed)>;
using TZTKLayerMouseEvent =
    std::function<void(TZTKCustomLayer& sender, TZTKMouseButton button, TZTKShiftState shift, float x, float y)>;
using TZTKLayerMouseMoveEvent = std::function<void(TZTKCustomLayer& sender, TZTKShiftState shift, float x, float y)>;

// ============================================================================================
// TZTKLayerCollection
// ============================================================================================

// The layers of one document, index 0 at the bottom. Owns its layers. Update brackets only
// count; the one change notification is OnChange, fired by a visible layer that changed.
class TZTKLayerCollection : public TZTKPersistent {
public:
  explicit TZTKLayerCollection(TZTKDocument* document = nullptr);
  // Frees the layers from the top down.
  ~TZTKLayerCollection() override;

  int32_t Count() const { return int32_t(FItems.size()); }
  // A new layer of the class, on top.
  TZTKCustomLayer* Add(TLayerClass itemClass);
  template <class T>
  T* Add() {
    return static_cast<T*>(Add(&CreateLayerOf<T>));
  }
  // A new layer of the class, moved to index (clamped as SetIndex clamps).
  TZTKCustomLayer* Insert(int32_t index, TLayerClass itemClass);
  // Raise EZTKListIndexError for an index outside 0 .. Count - 1. Inline: renders and handle
  // checks read it for every layer of every tile or call.
  TZTKCustomLayer* Items(int32_t index) const {
    if (uint32_t(index) >= FItems.size()) [[unlikely]]
      RaiseIndexError(index);
    return FItems[std::size_t(index)].get();
  }
  // The layer at index takes over value's properties; the layer object stays.
  void SetItem(int32_t index, const TZTKCustomLayer* value);
  void Delete(int32_t index);
  // Frees the top layer until none is left.
  void Clear();
  // From another collection: frees the own layers, then copies every source layer into a new
  // layer of the same class. Any other source raises EZTKConvertError.
  void Assign(const TZTKPersistent* source) override;

  // Appends a layer on top and makes this its collection.
  void InsertItem(std::unique_ptr<TZTKCustomLayer> layer);
  // Takes a layer out; the caller owns it afterwards (nullptr when it is not here).
  std::unique_ptr<TZTKCustomLayer> RemoveItem(TZTKCustomLayer* layer);
  int32_t IndexOf(const TZTKCustomLayer* layer) const;
  // Fires OnChange.
  void Changed();

  pZTKCoordXForm CoordXForm() const { return FCoordXForm; }
  void SetCoordXForm(pZTKCoordXForm value) { FCoordXForm = value; }
  QObject* ImageViewer() const { return FImageViewer; }
  void SetImageViewer(QObject* value) { FImageViewer = value; }
  TZTKDocument* Document() const { return FDocument; }

  std::function<void(TZTKLayerCollection& sender)> OnChange;

private:
  friend class TZTKCustomLayer;
  [[noreturn]] static void RaiseIndexError(int32_t index);
  // Moves the entry at from to to; the layers between shift by one.
  void Move(int32_t from, int32_t to);
  void DestroyLayer(std::unique_ptr<TZTKCustomLayer> layer);

  pZTKCoordXForm FCoordXForm = nullptr;
  std::vector<std::unique_ptr<TZTKCustomLayer>> FItems;
  QObject* FImageViewer = nullptr;
  TZTKDocument* FDocument = nullptr;
};

// ============================================================================================
// TZTKCustomLayer
// ============================================================================================

// Membership, order, visibility, hit testing, mouse events and the paint hook of a layer.
class TZTKCustomLayer : public TZTKPersistent {
public:
  TZTKCustomLayer() = default;
  // Fires OnDestroy when the collection's removal has not already done so.
  ~TZTKCustomLayer() override;

  // The virtual constructor: the class through which copies of this layer are made.
  virtual TLayerClass LayerClass() const { return &CreateLayerOf<TZTKCustomLayer>; }

  // Copies Tag and Visible from another layer; any other source raises EZTKConvertError.
  void Assign(const TZTKPersistent* source) override;

  virtual bool DoHitTest(int32_t x, int32_t y);
  virtual void MouseDown(TZTKMouseButton button, TZTKShiftState shift, int32_t x, int32_t y);
  virtual void MouseMove(TZTKShiftState shift, int32_t x, int32_t y);
  virtual void MouseUp(TZTKMouseButton button, TZTKShiftState shift, int32_t x, int32_t y);
  // Draws the layer's part of rect (document pixels) into the buffers, whose pixel (0, 0) is
  // document pixel (rect.Left, rect.Top); either buffer may be nil. May run on several
  // threads at once for different rectangles.
  virtual void Paint(TZTKBuffer* buffer, TZTKBuffer* impastoBuffer, const TRect& rect) const;
  // Moves the layer to value, clamped to the collection; no change event.
  virtual void SetIndex(int32_t value);
  // Stores the value, nothing else.
  virtual void SetVisible(bool value);

  // DoHitTest, which OnHitTest may then overrule.
  bool HitTest(int32_t x, int32_t y);
  // Position in the collection, -1 when in none.
  int32_t GetIndex() const;
  int32_t Index() const { return GetIndex(); }
  void BringToFront();
  void SendToBack();
  // Moves the layer on top of another collection.
  void SetLayerCollection(TZTKLayerCollection* value);

  TZTKLayerCollection* LayerCollection() const { return FLayerCollection; }
  TLayerStates LayerStates() const { return FLayerStates; }
  intptr_t Tag() const { return FTag; }
  void SetTag(intptr_t value) { FTag = value; }
  bool Visible() const { return FVisible; }

  THitTestEvent OnHitTest;
  TZTKLayerMouseEvent OnMouseDown;
  TZTKLayerMouseMoveEvent OnMouseMove;
  TZTKLayerMouseEvent OnMouseUp;
  TZTKLayerNotifyEvent OnDestroy;

protected:
  // Tells the collection that a visible layer changed; an invisible layer notifies nobody.
  void Changed();

private:
  friend class TZTKLayerCollection;
  void BeforeDestruction();

  TZTKLayerCollection* FLayerCollection = nullptr;
  TLayerStates FLayerStates;
  intptr_t FTag = 0;
  bool FVisible = true;
  bool FDestroying = false;
};

// ============================================================================================
// TZTKPositionedLayer
// ============================================================================================

// A layer with a floating-point location rectangle, optionally scaled into view coordinates.
class TZTKPositionedLayer : public TZTKCustomLayer {
public:
  TLayerClass LayerClass() const override { return &CreateLayerOf<TZTKPositionedLayer>; }
  // Copies Location, Border and Scaled from a positioned layer, then Tag and Visible.
  void Assign(const TZTKPersistent* source) override;
  // Inside Location (mapped to the view when Scaled), right and bottom edges excluded.
  bool DoHitTest(int32_t x, int32_t y) override;
  // Stores the normalised rectangle and notifies.
  virtual void SetLocation(const TFloatRect& value);
  virtual void SetScaled(bool value);

  // Location in control coordinates when Scaled and a view transform is set.
  TFloatRect GetAdjustedLocation() const;

  int32_t Border() const { return FBorder; }
  void SetBorder(int32_t value) { FBorder = value; }
  bool Scaled() const { return FScaled; }
  const TFloatRect& Location() const { return FLocation; }

protected:
  // The normalised rectangle: Left <= Right and Top <= Bottom.
  static TFloatRect Normalized(const TFloatRect& value);
  void StoreLocation(const TFloatRect& value) { FLocation = value; }

private:
  int32_t FBorder = 0;
  bool FScaled = false;
  TFloatRect FLocation;
};
