#pragma once
// The preset libraries as the palettes list and choose their items: papers, captured brushes,
// image stamps and gradients, each with an active item whose change is announced, possibly
// from a worker thread.

#include "core/contracts/Velmira.Interfaces.Messenger.h"

#include <QString>
#include <QUuid>

#include <cstdint>

class IPresetItemsLibrary {
public:
  virtual ~IPresetItemsLibrary() = default;
  virtual int32_t Count() = 0;
  // The identifier of the item at index; the empty GUID outside 0 .. Count - 1.
  virtual QUuid GetItemID(int32_t index) = 0;
  // The item's name; false, name untouched, when the library does not hold the item.
  virtual bool GetItemName(const QUuid& id, QString& name) = 0;
  // The empty GUID when there is none.
  virtual QUuid GetActiveItem() = 0;
  // A change sends the library's active-changed message.
  virtual void SetActiveItem(const QUuid& id) = 0;
};

// The settings of a paper.
struct TPaperItemValues {
  float Scale = 1.0f;
  int16_t Contrast = 0;
  int16_t Brightness = 0;
  bool Invert = false;
};

class IPaperLibrary : public IPresetItemsLibrary {
public:
  // False, values untouched, when the library does not hold the item.
  virtual bool GetItemValues(const QUuid& id, TPaperItemValues& values) = 0;
  // Sets the values on the active paper; when any changed, stores them and sends
  // TPaperItemChangedMessage.
  virtual void AdjustActiveItem(float scale, int32_t contrast, int32_t brightness, bool invert) = 0;
};

class ICapturedLibrary : public IPresetItemsLibrary {};
class IImagestampLibrary : public IPresetItemsLibrary {};
class IGradientLibrary : public IPresetItemsLibrary {};

class TPaperLibraryActiveChangedMessage : public TNotifyMessage {};
class TCapturedLibraryActiveChangedMessage : public TNotifyMessage {};
class TImagestampLibraryActiveChangedMessage : public TNotifyMessage {};
class TGradientLibraryActiveChangedMessage : public TNotifyMessage {};
// The active paper's settings changed.
class TPaperItemChangedMessage : public TNotifyMessage {};
