#pragma once
// Stand-in for the captured brush library, for the start-up's and the preset selector's
// tests: the library base with a few built-in, read-only items (the first active) whose data
// is empty. It also answers the painting facet over the same items, so that what is chosen or
// captured in one facet is the other's too. Loading a folder or a file is only recorded. Any
// thread may call it.

#include "tests/support/Velmira.StandIn.Recorder.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "document/gradient/Core.Gradient.h"
#include "paintcore/Core.PaintCore.Buffer.h"
#include "paintcore/Core.PaintCore.Imagestamp.h"
#include "presets/Velmira.PresetIds.h"
#include "presets/Velmira.PresetLibrary.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

// Copies of the preset data kinds (the engine's buffers are move-only).
inline TPaintCoreBuffer StandInPresetCopy(const TPaintCoreBuffer& data) {
  return data.IsEmpty() ? TPaintCoreBuffer() : TPaintCoreBuffer::CreateCopy(data.View());
}
inline TPaintCoreImagestamp StandInPresetCopy(const TPaintCoreImagestamp& data) {
  TPaintCoreImagestamp copy;
  if (!data.IsEmpty())
    copy.Assign(data);
  return copy;
}
inline TGradientData StandInPresetCopy(const TGradientData& data) { return data; }

// Whether a library may store the data: not empty, a buffer in the kind's format (None takes
// any), a stamp of RGBA8 pixels, a gradient with segments.
inline bool StandInPresetIsUsable(const TPaintCoreBuffer& data, TZTKColorFormat format) {
  return !data.IsEmpty() && (format == TZTKColorFormat::None || data.Format() == format);
}
inline bool StandInPresetIsUsable(const TPaintCoreImagestamp& data, TZTKColorFormat) {
  return !data.IsEmpty() && data.Stamp().Format() == TZTKColorFormat::RGBA8;
}
inline bool StandInPresetIsUsable(const TGradientData& data, TZTKColorFormat) { return !data.Segments.empty(); }

struct TStandInPresetEntry {
  QUuid ID;
  QString Name;
};

// An item kept in memory; renaming announces itself with the kind's item message.
template <class TItemContract, class TItemChanged>
class TStandInLibraryItem : public TItemContract {
public:
  using TData = typename TItemContract::TData;
  TStandInLibraryItem(std::shared_ptr<IMessenger> messenger, QUuid id, QString name, TData data, bool readOnly)
      : FMessenger(std::move(messenger)), FID(id), FName(std::move(name)),
        FData(std::make_shared<const TData>(std::move(data))), FReadOnly(readOnly) {}

  QUuid Id() const override { return FID; }
  QString GetName() const override {
    std::lock_guard lock(FLock);
    return FName;
  }
  void SetName(const QString& value) override {
    {
      std::lock_guard lock(FLock);
      if (FReadOnly || value == FName)
        return;
      FName = value;
    }
    if (FMessenger)
      FMessenger->SendMessage(this, TItemChanged(FID, TPresetItemChangedContent::Name));
  }
  bool IsReadOnly() const override { return FReadOnly; }
  std::shared_ptr<const TData> GetData() override { return FData; }

private:
  const std::shared_ptr<IMessenger> FMessenger;
  const QUuid FID;
  mutable std::mutex FLock;
  QString FName;
  const std::shared_ptr<const TData> FData;
  const bool FReadOnly;
};

// A list item as the painting facet hands it out.
template <class TItemContract>
class TStandInPaintItemView : public IPaintPresetItem<typename TItemContract::TData> {
public:
  using TData = typename TItemContract::TData;
  explicit TStandInPaintItemView(std::shared_ptr<TItemContract> item) : FItem(std::move(item)) {}
  QUuid GetID() const override { return FItem->Id(); }
  QString GetName() const override { return FItem->GetName(); }
  TData GetData() const override {
    const std::shared_ptr<const TData> data = FItem->GetData();
    return data ? StandInPresetCopy(*data) : TData();
  }

private:
  const std::shared_ptr<TItemContract> FItem;
};

// The painting facet's lookups, which share their names with the list's: each forwards to an
// operation of its own name, so that one object can answer both.
template <class TData>
class TStandInPaintFacet : public IPaintPresetLibrary<TData> {
public:
  std::shared_ptr<IPaintPresetItem<TData>> GetItem(const QUuid& id) final { return PaintItem(id); }
  TData GetActiveItemData(bool) final { return PaintActiveData(); }

protected:
  virtual std::shared_ptr<IPaintPresetItem<TData>> PaintItem(const QUuid& id) = 0;
  virtual TData PaintActiveData() = 0;
};

template <class TLibrary, class TItemChanged, class TActiveChanged>
class TStandInPresetItemsLibrary : public TLockedPresetLibrary<TLibrary, TItemChanged, TActiveChanged>,
                                   public TStandInPaintFacet<typename TLibrary::TData>,
                                   public TStandInRecorder {
  using TBase = TLockedPresetLibrary<TLibrary, TItemChanged, TActiveChanged>;

public:
  using TItem = typename TLibrary::TItem;
  using TData = typename TLibrary::TData;
  using TEntry = TStandInLibraryItem<TItem, TItemChanged>;

  // format: the one buffer format AddItem takes; None for any.
  TStandInPresetItemsLibrary(std::shared_ptr<IMessenger> messenger, QString sessionKey, QUuid defaultActiveId,
                             const std::vector<TStandInPresetEntry>& builtIns,
                             TZTKColorFormat format = TZTKColorFormat::None)
      : TBase(messenger, std::move(sessionKey), defaultActiveId), FMessenger(std::move(messenger)), FFormat(format) {
    std::vector<std::shared_ptr<TItem>> items;
    for (const TStandInPresetEntry& entry : builtIns)
      items.push_back(std::make_shared<TEntry>(FMessenger, entry.ID, entry.Name, TData(), true));
    this->AppendItems(items);
  }

  bool LoadPresets(const QString& folderName) override {
    Record(QStringLiteral("LoadPresets ") + folderName);
    return false;
  }
  std::vector<QUuid> AddItems(const QString& fileName) override {
    Record(QStringLiteral("AddItems ") + fileName);
    return {};
  }
  // Both facets: the list's and the painting one's.
  QUuid AddItem(const QUuid& id, const QString& name, const TData& data) override {
    if (name.isEmpty() || !StandInPresetIsUsable(data, FFormat))
      return {};
    return this->InsertItem(std::make_shared<TEntry>(FMessenger, id, name, StandInPresetCopy(data), false));
  }
  QUuid GetActiveItem() override { return TBase::GetActiveItem(); }
  void SetActiveItem(const QUuid& id) override { TBase::SetActiveItem(id); }

protected:
  void DeleteItemData(TItem& item) override { this->SendItemChanged(item.Id(), TPresetItemChangedContent::Delete); }
  std::shared_ptr<IPaintPresetItem<TData>> PaintItem(const QUuid& id) override {
    const std::shared_ptr<TItem> item = TBase::GetItem(id);
    return item ? std::make_shared<TStandInPaintItemView<TItem>>(item) : nullptr;
  }
  TData PaintActiveData() override {
    const std::shared_ptr<const TData> data = TBase::GetActiveItemData();
    return data ? StandInPresetCopy(*data) : TData();
  }

  const std::shared_ptr<IMessenger> FMessenger;
  const TZTKColorFormat FFormat;
};

// Identities that stay the same from one start to the next, so that a session can name them.
inline const QUuid StandInPresetNamespace{0x3b0f6c2e, 0x8d41, 0x4a57, 0xb1, 0x9e, 0x62, 0x0c, 0x7d, 0x35, 0xe8, 0x14};

inline std::vector<TStandInPresetEntry> StandInPresetBuiltIns(const char* library,
                                                              std::initializer_list<const char*> names) {
  std::vector<TStandInPresetEntry> items;
  for (const char* name : names) {
    const QString text = QString::fromLatin1(name);
    items.push_back({QUuid::createUuidV5(StandInPresetNamespace, QString::fromLatin1(library) + u'/' + text), text});
  }
  return items;
}

class TStandInCapturedLibrary : public TStandInPresetItemsLibrary<ICapturedLibrary, TCapturedItemChangedMessage,
                                                                  TCapturedLibraryActiveChangedMessage> {
public:
  using Inject = TInject<IMessenger>;
  explicit TStandInCapturedLibrary(std::shared_ptr<IMessenger> messenger)
      : TStandInPresetItemsLibrary(std::move(messenger), QStringLiteral("Captured"),
                                   PresetIdFromText(QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E7B837B0C}")),
                                   StandInPresetBuiltIns("Captured", {"Soft Round", "Square", "Diamond", "Ring"}),
                                   TZTKColorFormat::Gray8) {}
};
