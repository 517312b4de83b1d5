#pragma once
// The contracts every preset library shares: an item of data type T, a library of items of the
// kind's item contract I, what changed in an item, the direction of a move, and the two base
// messages that each kind derives its own messages from. Every operation may be called from
// any thread: lists are handed out as snapshots and data as shared, immutable values that stay
// valid while the caller holds them.
// The enumerations' ordinals are stored in the program's files: keep the order and append only.

#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <memory>
#include <vector>

enum class TPresetItemChangedContent : uint8_t { Name, Data, Delete, Add, Arrange };

// OneUp moves an item one place towards the start, OneDown one place towards the end.
enum class TPresetLibraryArrangePosition : uint8_t { OneUp, OneDown };

// Never sent itself: each kind sends its own class, so that subscribers pick one kind.
class TPresetItemChangedMessage : public TNotifyMessageOf<QUuid, TPresetItemChangedContent> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};

// Never sent itself; the value is the new active item's id.
class TPresetLibraryActiveChangedMessage : public TNotifyMessageOf<QUuid> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};

template <class T>
class IPresetItem {
public:
  using TData = T;
  virtual ~IPresetItem() = default;
  virtual QUuid Id() const = 0;
  virtual QString GetName() const = 0;
  // Nothing for the current name or a read-only item; otherwise renames the item where it is
  // stored and sends the kind's item message with Name.
  virtual void SetName(const QString& value) = 0;
  // Items of the installation can be neither renamed nor removed.
  virtual bool IsReadOnly() const = 0;
  virtual std::shared_ptr<const T> GetData() = 0;
};

// What a library offers whatever its item and data types: loading, the session, the active
// item, moving and removing, and the list as the palettes show it.
class IPresetItemsLibrary {
public:
  virtual ~IPresetItemsLibrary() = default;
  // Appends the items of every preset file of the kind in the folder; the first item of the
  // list becomes active when none is. False when the folder holds no such file.
  virtual bool LoadPresets(const QString& folderName) = 0;
  // Restores the order and the active item (the library's default when none is stored).
  // False on a damaged value; the active item is set all the same.
  virtual bool LoadSession(const TSessionValues& values) = 0;
  virtual bool SaveSession(TSessionValues& values) = 0;
  // Empties the list; no item is active afterwards.
  virtual void Clear() = 0;
  virtual int32_t Count() = 0;
  // The id of the item at index; the empty id outside 0 .. Count - 1.
  virtual QUuid GetItemID(int32_t index) = 0;
  // False, name untouched, when the library does not hold the item.
  virtual bool GetItemName(const QUuid& id, QString& name) = 0;
  // The empty id when there is none.
  virtual QUuid GetActiveItem() = 0;
  // Nothing for the active item or one the library does not hold; otherwise sends the kind's
  // active message.
  virtual void SetActiveItem(const QUuid& id) = 0;
  // Imports a preset file of the kind under fresh ids and unique names; the new ids, or none
  // for a missing or invalid file.
  virtual std::vector<QUuid> AddItems(const QString& fileName) = 0;
  // Moves the item one place; nothing at either end.
  virtual void ArrangeItem(const QUuid& id, TPresetLibraryArrangePosition position) = 0;
  // Nothing for an unknown or read-only item or the library's last item. The item before a
  // removed active one becomes active.
  virtual void RemoveItem(const QUuid& id) = 0;
};

template <class I, class T>
class IPresetLibrary : public IPresetItemsLibrary {
public:
  using TItem = I;
  using TData = T;
  // A snapshot of the list in display order.
  virtual std::vector<std::shared_ptr<I>> Items() = 0;
  // Null for an unknown id.
  virtual std::shared_ptr<I> GetItem(const QUuid& id) = 0;
  // The active item's data, shared; null without an active item.
  virtual std::shared_ptr<const T> GetActiveItemData() = 0;
  // Adds an item to the user's presets and answers its id; the empty id, adding nothing, when
  // the id is empty or taken or the name or the data is empty.
  virtual QUuid AddItem(const QUuid& id, const QString& name, const T& data) = 0;
};
