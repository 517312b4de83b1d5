#pragma once
// The bases of the preset libraries. TPresetLibrary keeps a library's order and active item in
// the session and tells installation data from the user's; TLockedPresetLibrary holds a kind's
// list, its active item and that item's data, behind one lock, and announces every real change
// with the kind's own messages.

#include "core/contracts/Velmira.Interfaces.PresetLibrary.h"
#include "presets/Velmira.PresetIds.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <utility>
#include <vector>

class TPresetLibrary {
public:
  virtual ~TPresetLibrary();

  // The base id with the last four bytes of its memory form replaced by id, low byte first;
  // turns the 32-bit ids of older files into ids.
  static QUuid ConvertId(const QUuid& baseId, uint32_t id);

  // Whether a preset file or folder belongs to the installation and so is read-only: it lies in
  // the standard folder (the resource container's entries are named inside it too), compared by
  // whole path components after resolving links. Nothing in the user's folder is.
  static bool IsInstallationPath(const QString& fileName, const QString& standardFolder, const QString& userFolder);

protected:
  // The ids stored under "Key.1", "Key.2" ... "Key.99999", in the order of their numbers; gaps
  // are skipped. One pass over the keys that start with "Key."; raises EPresetIdError for a
  // damaged id.
  static std::vector<QUuid> LoadSessionIds(const TSessionValues& values, const QString& key);
  // Sets "Key.1" ... "Key.count" to the ids of the items 0 .. count - 1.
  static void SaveSessionIds(TSessionValues& values, const QString& key, int32_t count,
                             const std::function<QUuid(int32_t)>& idOf);
  // Moves the items that ids names, in that order, to the front of a list of count items; ids no
  // item has take no place, entries from position count on are ignored, and the items ids does
  // not name keep their order behind the named ones.
  static void RestoreItemOrder(const std::vector<QUuid>& ids, int32_t count,
                               const std::function<int32_t(const QUuid&)>& indexOf,
                               const std::function<void(int32_t, int32_t)>& move);
};

// The list, active item and active data of a kind whose contract is TLibrary (an
// IPresetLibrary<I, T>), announced with TItemChanged and TActiveChanged. A kind adds loading,
// adding and deleting where its items are stored.
//
// Lock protocol: FLock guards FItems, FActive and FActiveData. Readers take it shared and copy
// what they hand out; writers take it exclusive. It is never held while a message is sent, and
// an item's own operations must not call back into its library.
template <class TLibrary, class TItemChanged, class TActiveChanged>
class TLockedPresetLibrary : public TLibrary, public TPresetLibrary {
public:
  using TItem = typename TLibrary::TItem;
  using TData = typename TLibrary::TData;
  using TItemPtr = std::shared_ptr<TItem>;

  bool LoadSession(const TSessionValues& values) override {
    QUuid wished = FDefaultActiveId;
    bool loaded = true;
    try {
      if (const auto found = values.find(FSessionKey); found != values.end())
        wished = PresetIdFromText(found->second);
      const std::vector<QUuid> ids = LoadSessionIds(values, FSessionKey);
      std::unique_lock lock(FLock);
      RestoreItemOrder(
          ids, int32_t(FItems.size()), [this](const QUuid& id) { return IndexOf(id); },
          [this](int32_t from, int32_t to) { MoveItem(from, to); });
    } catch (const EPresetIdError&) {
      loaded = false;
    }
    SetActiveItem(wished);
    return loaded;
  }

  bool SaveSession(TSessionValues& values) override {
    std::shared_lock lock(FLock);
    values[FSessionKey] = PresetIdToText(FActive);
    SaveSessionIds(values, FSessionKey, int32_t(FItems.size()),
                   [this](int32_t index) { return FItems[size_t(index)]->Id(); });
    return true;
  }

  void Clear() override {
    std::unique_lock lock(FLock);
    ++FGeneration;
    FItems.clear();
    FActive = QUuid();
    FActiveData.reset();
  }

  int32_t Count() override {
    std::shared_lock lock(FLock);
    return int32_t(FItems.size());
  }

  QUuid GetItemID(int32_t index) override {
    std::shared_lock lock(FLock);
    return index >= 0 && index < int32_t(FItems.size()) ? FItems[size_t(index)]->Id() : QUuid();
  }

  bool GetItemName(const QUuid& id, QString& name) override {
    const TItemPtr item = GetItem(id);
    if (!item)
      return false;
    name = item->GetName();
    return true;
  }

  QUuid GetActiveItem() override {
    std::shared_lock lock(FLock);
    return FActive;
  }

  void SetActiveItem(const QUuid& id) override {
    {
      std::unique_lock lock(FLock);
      const int32_t index = IndexOf(id);
      if (index < 0 || id == FActive)
        return;
      Activate(index);
    }
    SendActiveChanged(id);
  }

  void ArrangeItem(const QUuid& id, TPresetLibraryArrangePosition position) override {
    {
      std::unique_lock lock(FLock);
      const int32_t index = IndexOf(id);
      if (index < 0)
        return;
      const int32_t step = position == TPresetLibraryArrangePosition::OneUp ? -1 : 1;
      const int32_t target = std::clamp(index + step, 0, int32_t(FItems.size()) - 1);
      if (target == index)
        return;
      MoveItem(index, target);
    }
    SendItemChanged(id, TPresetItemChangedContent::Arrange);
  }

  void RemoveItem(const QUuid& id) override {
    const TItemPtr item = GetItem(id);
    {
      std::shared_lock lock(FLock);
      if (!item || item->IsReadOnly() || FItems.size() < 2)
        return;
    }
    DeleteItemData(*item);
    QUuid activated;
    {
      std::unique_lock lock(FLock);
      const int32_t index = IndexOf(id);
      if (index < 0)
        return;
      ++FGeneration;
      FItems.erase(FItems.begin() + index);
      if (FActive == id) {
        if (FItems.empty()) {
          FActive = QUuid();
          FActiveData.reset();
        } else {
          Activate(std::clamp(index - 1, 0, int32_t(FItems.size()) - 1));
          activated = FActive;
        }
      }
    }
    if (!activated.isNull())
      SendActiveChanged(activated);
  }

  std::vector<TItemPtr> Items() override {
    std::shared_lock lock(FLock);
    return FItems;
  }

  TItemPtr GetItem(const QUuid& id) override {
    std::shared_lock lock(FLock);
    const int32_t index = IndexOf(id);
    return index >= 0 ? FItems[size_t(index)] : nullptr;
  }

  std::shared_ptr<const TData> GetActiveItemData() override {
    std::shared_lock lock(FLock);
    return FActiveData;
  }

protected:
  // sessionKey names the library's values in the session; defaultActiveId is the item wished
  // active when the session names none.
  TLockedPresetLibrary(std::shared_ptr<IMessenger> messenger, QString sessionKey, QUuid defaultActiveId)
      : FMessenger(std::move(messenger)), FSessionKey(std::move(sessionKey)), FDefaultActiveId(defaultActiveId) {}

  // Appends loaded items, skipping empty ids and ids the library holds; the first item of the
  // list becomes active when none is. Loading announces nothing. Answers the items appended.
  std::vector<TItemPtr> AppendItems(const std::vector<TItemPtr>& items) {
    std::vector<TItemPtr> appended;
    std::unique_lock lock(FLock);
    ++FGeneration;
    for (const TItemPtr& item : items)
      if (item && !item->Id().isNull() && IndexOf(item->Id()) < 0) {
        FItems.push_back(item);
        appended.push_back(item);
      }
    if (FActive.isNull() && !FItems.empty())
      Activate(0);
    return appended;
  }

  // Appends an added item and sends Add with its id; the empty id when the id is empty or taken.
  QUuid InsertItem(const TItemPtr& item) {
    const QUuid id = item ? item->Id() : QUuid();
    {
      std::unique_lock lock(FLock);
      if (id.isNull() || IndexOf(id) >= 0)
        return {};
      ++FGeneration;
      FItems.push_back(item);
    }
    SendItemChanged(id, TPresetItemChangedContent::Add);
    return id;
  }

  // Counts the changes of which items the list holds (not of their order): Clear, each
  // AppendItems, and each item inserted or removed.
  uint64_t ItemsGeneration() {
    std::shared_lock lock(FLock);
    return FGeneration;
  }

  // The items with the generation they are of.
  std::vector<TItemPtr> ItemsOfGeneration(uint64_t& generation) {
    std::shared_lock lock(FLock);
    generation = FGeneration;
    return FItems;
  }

  void SendItemChanged(const QUuid& id, TPresetItemChangedContent content) {
    if (FMessenger)
      FMessenger->SendMessage(this, TItemChanged(id, content));
  }

  // The active data becomes the active item's data anew, for a change of the item's data.
  void UpdateActiveData() {
    std::unique_lock lock(FLock);
    if (const int32_t index = IndexOf(FActive); index >= 0)
      Activate(index);
  }

  // Removes the item's data from where it is stored; the item sends Delete. Called without the
  // lock held, for an item that is neither read-only nor the library's last.
  virtual void DeleteItemData(TItem& item) = 0;

private:
  // Call with the lock held; -1 for an id no item has.
  int32_t IndexOf(const QUuid& id) const {
    if (id.isNull())
      return -1;
    for (size_t i = 0; i < FItems.size(); ++i)
      if (FItems[i]->Id() == id)
        return int32_t(i);
    return -1;
  }

  // Call with the lock held exclusively: takes the item out at from and inserts it at to.
  void MoveItem(int32_t from, int32_t to) {
    TItemPtr item = std::move(FItems[size_t(from)]);
    FItems.erase(FItems.begin() + from);
    FItems.insert(FItems.begin() + to, std::move(item));
  }

  // Call with the lock held exclusively: the item at index becomes active with its data.
  void Activate(int32_t index) {
    FActive = FItems[size_t(index)]->Id();
    FActiveData = FItems[size_t(index)]->GetData();
  }

  void SendActiveChanged(const QUuid& id) {
    if (FMessenger)
      FMessenger->SendMessage(this, TActiveChanged(id));
  }

  const std::shared_ptr<IMessenger> FMessenger;
  const QString FSessionKey;
  const QUuid FDefaultActiveId;
  mutable std::shared_mutex FLock;
  std::vector<TItemPtr> FItems;
  uint64_t FGeneration = 0;
  QUuid FActive;
  std::shared_ptr<const TData> FActiveData;
};
