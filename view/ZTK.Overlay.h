#pragma once
// Overlays draw over the document image of a view: selection outlines, grids, guides and the
// tools' shapes. A view owns one ordered collection; index 0 is drawn first, the last on top.

#include "engine/base/ZTK.Persistent.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TZTKCustomImage;
class TZTKCustomOverlay;
class TZTKOverlayCollection;

// A class reference: makes a new, detached overlay of one class.
using TOverlayClass = std::unique_ptr<TZTKCustomOverlay> (*)();

template <class T>
std::unique_ptr<TZTKCustomOverlay> OverlayFactory() {
  return std::make_unique<T>();
}

// The base of all overlays. An overlay lives in at most one collection, which owns it; a
// detached overlay belongs to whoever holds it.
class TZTKCustomOverlay : public TZTKPersistent {
public:
  using TNotifyEvent = std::function<void(TZTKCustomOverlay& sender)>;

  TZTKCustomOverlay() = default;
  // Fires OnDestroy unless the collection already did before it let the overlay go.
  ~TZTKCustomOverlay() override;

  // The class of this overlay, so that a collection can make another of the same class.
  virtual TOverlayClass ClassType() const;

  // Draws into image's back buffer within clipRect (back-buffer pixels). Empty here; each
  // class decides itself, from Visible or otherwise, whether it has anything to draw.
  virtual void Paint(TZTKCustomImage& image, const TRect& clipRect);
  // The view of the owning control changed (scale, offsets or document). Empty here.
  virtual void Changed();

  // Position in the collection, or -1 when in none.
  int32_t Index() const;
  // Moves the overlay within its collection; the value is clamped to the valid positions.
  virtual void SetIndex(int32_t value);
  void BringToFront();
  void SendToBack();

  TZTKOverlayCollection* OverlayCollection() const { return FOverlayCollection; }
  // Moves the overlay from its collection to the end of value. Detached overlays join
  // through TZTKOverlayCollection::Adopt.
  void SetOverlayCollection(TZTKOverlayCollection& value);

  int32_t Tag = 0;
  bool Visible = true;
  TNotifyEvent OnDestroy;

private:
  friend class TZTKOverlayCollection;
  void NotifyDestroy();

  TZTKOverlayCollection* FOverlayCollection = nullptr;
  bool FDestroyNotified = false;
};

// Helper base that gives an overlay class its class reference.
template <class Derived, class Base = TZTKCustomOverlay>
class TZTKOverlayOf : public Base {
public:
  TOverlayClass ClassType() const override { return &OverlayFactory<Derived>; }
};

class TZTKOverlayCollection : public TZTKPersistent {
public:
  explicit TZTKOverlayCollection(TZTKCustomImage* owner);
  // Frees every overlay, the last first, each inside its own update bracket.
  ~TZTKOverlayCollection() override;

  // A new overlay of the class, appended on top.
  TZTKCustomOverlay& Add(TOverlayClass itemClass);
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(&OverlayFactory<T>));
  }
  // A new overlay of the class, moved to index (clamped).
  TZTKCustomOverlay& Insert(int32_t index, TOverlayClass itemClass);
  // The first overlay, from index 0, that is a T or derives from T; nullptr when none.
  template <class T>
  T* Get() const {
    for (const std::unique_ptr<TZTKCustomOverlay>& item : FItems) {
      if (T* found = dynamic_cast<T*>(item.get())) {
        return found;
      }
    }
    return nullptr;
  }
  // Frees the overlay at index; raises EVelmiraError outside 0 .. Count - 1.
  void Delete(int32_t index);
  void Clear();
  // From another collection: frees the own overlays and adds one of the same class per
  // source overlay, assigned from it. Any other source raises EZTKConvertError.
  void Assign(const TZTKPersistent* source) override;
  // Tells every overlay, in index order, that the view changed.
  void Changed();

  // Appends a detached overlay; the collection owns it from now on.
  TZTKCustomOverlay& Adopt(std::unique_ptr<TZTKCustomOverlay> item);
  // Takes item out of the collection and hands it to the caller.
  std::unique_ptr<TZTKCustomOverlay> Extract(TZTKCustomOverlay& item);

  // Raise EVelmiraError for an index outside 0 .. Count - 1.
  TZTKCustomOverlay& Items(int32_t index) const;
  // Assigns value's state to the overlay at index.
  void SetItem(int32_t index, const TZTKCustomOverlay& value);
  int32_t Count() const { return int32_t(FItems.size()); }
  TZTKCustomImage* Owner() const { return FOwner; }

private:
  friend class TZTKCustomOverlay;
  int32_t IndexOf(const TZTKCustomOverlay& item) const;
  void Move(int32_t from, int32_t to);
  void CheckIndex(int32_t index) const;

  std::vector<std::unique_ptr<TZTKCustomOverlay>> FItems;
  TZTKCustomImage* FOwner;
};
