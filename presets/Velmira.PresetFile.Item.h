#pragma once
// One entry of a preset file as the library and its users see it: the entry record, the file
// that holds it and whether it may be changed. Its data is read from the file each time it is
// asked for; renaming and deleting edit the file in place.

#include "core/Core.Logging.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.PresetLibrary.h"
#include "core/contracts/Velmira.Interfaces.StandardResources.h"
#include "presets/Velmira.PresetFile.Updater.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>

template <class TTraits>
class TPresetFileItem;

// The item class of a kind: the frame's, or the kind's own on it.
template <class TTraits>
struct TPresetFileItemFor {
  using Type = TPresetFileItem<TTraits>;
};
template <class TTraits>
  requires requires { typename TTraits::TFileItem; }
struct TPresetFileItemFor<TTraits> {
  using Type = typename TTraits::TFileItem;
};

// What only the library uses of a preset file's item.
class IPresetItemAccess {
public:
  virtual ~IPresetItemAccess() = default;
  // Deletes the entry from its file; nothing for a read-only item. Its data is empty after.
  virtual void DeleteData() = 0;
};

template <class TTraits>
class TPresetFileItem : public TTraits::TItemContract, public IPresetItemAccess {
public:
  using TRecord = typename TTraits::TRecord;
  using TData = typename TTraits::TData;

  TPresetFileItem(QString fileName, TRecord record, bool readOnly, std::shared_ptr<IMessenger> messenger,
                  std::shared_ptr<IStandardResources> resources)
      : FFileName(std::move(fileName)), FId(record.ID), FReadOnly(readOnly), FData(std::move(record)),
        FMessenger(std::move(messenger)), FResources(std::move(resources)) {}

  QUuid Id() const override { return FId; }

  QString GetName() const override {
    std::lock_guard lock(FLock);
    return FData.Caption;
  }

  // Names are stored as a name field holds them; an empty one is refused.
  void SetName(const QString& value) override {
    const QString name = PresetStoredName(value);
    uint32_t position;
    {
      std::lock_guard lock(FLock);
      if (FReadOnly || name == FData.Caption || !IsStorablePresetName(name))
        return;
      position = FData.FilePos;
    }
    TPresetFileUpdater<TTraits>(FFileName).Rename(position, name);
    {
      std::lock_guard lock(FLock);
      FData.Caption = name;
    }
    FNameChanges.fetch_add(1, std::memory_order_release);
    Send(TPresetItemChangedContent::Name);
  }

  // Counts the renames of any item of the kind, so that a library knows when its name index is
  // stale.
  static uint64_t NameChanges() { return FNameChanges.load(std::memory_order_acquire); }

  bool IsReadOnly() const override { return FReadOnly; }

  // Empty data when the file cannot be opened; a kind that keeps its data in the record
  // gives a copy of it.
  std::shared_ptr<const TData> GetData() override {
    const TRecord record = Record();
    if constexpr (requires { TTraits::DataOfRecord(record); })
      return std::make_shared<const TData>(TTraits::DataOfRecord(record));
    else
      return std::make_shared<const TData>(ReadData(record));
  }

  void DeleteData() override {
    if (FReadOnly)
      return;
    TPresetFileUpdater<TTraits>(FFileName).Remove(Record().FilePos);
    {
      std::lock_guard lock(FLock);
      FData.FilePos = 0;
      if constexpr (requires { TTraits::ClearRecordData(FData); }) {
        TTraits::ClearRecordData(FData);
      } else {
        FData.Width = 0;
        FData.Height = 0;
      }
    }
    Send(TPresetItemChangedContent::Delete);
  }

  const QString& FileName() const { return FFileName; }
  TRecord Record() const {
    std::lock_guard lock(FLock);
    return FData;
  }

protected:
  // The entry's data as its file holds it; empty when the file cannot be opened. A member
  // template for the reason TPresetFileReader::ReadItemData is one.
  template <class T = TTraits>
  TData ReadData(const TRecord& record)
    requires requires(const TRecord& item, TStream& stream) { TPresetFileReader<T>::ReadItemData(item, stream); }
  {
    try {
      if (const std::unique_ptr<TStream> stream = FResources ? FResources->Load(FFileName) : nullptr)
        return TPresetFileReader<TTraits>::ReadItemData(record, *stream);
    } catch (const EVelmiraError& e) {
      TLog<TPresetFileItem>::Warning(e, QStringLiteral("while reading \"%1\"").arg(FFileName));
    }
    return TData();
  }

  const std::shared_ptr<IStandardResources>& Resources() const { return FResources; }

  // Runs change on the record under the item's lock and answers what it answers.
  template <class TChange>
  auto ChangeRecord(TChange change) {
    std::lock_guard lock(FLock);
    return change(FData);
  }

  void Send(TPresetItemChangedContent content) {
    if (FMessenger)
      FMessenger->SendMessage(this, typename TTraits::TItemChanged(FId, content));
  }

private:
  const QString FFileName;
  const QUuid FId;
  const bool FReadOnly;
  mutable std::mutex FLock;
  static inline std::atomic<uint64_t> FNameChanges{0};
  TRecord FData;
  const std::shared_ptr<IMessenger> FMessenger;
  const std::shared_ptr<IStandardResources> FResources;
};
