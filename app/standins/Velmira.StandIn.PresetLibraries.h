#pragma once
// Stand-ins for the preset libraries of the five file kinds, until they land: one object per
// kind on the library base, with a few built-in, read-only items (the first active) whose data
// is empty, and the pictures of the built-in items drawn from each item's place in its
// library. Loading a folder or a file is only recorded; a choice made here does not yet reach
// painting. Any thread may call them.

#include "app/standins/Velmira.StandIn.PaintPresets.h"
#include "app/standins/Velmira.StandIn.Recorder.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.PresetPreview.h"
#include "document/vector/Core.Vector.Figure.h"
#include "presets/Velmira.PresetLibrary.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

inline TVectorFigureGroup StandInPresetCopy(const TVectorFigureGroup& data) { return data; }
inline bool StandInPresetIsEmpty(const TGradientData& data) { return data.Segments.empty(); }
template <class TData>
bool StandInPresetIsEmpty(const TData& data) {
  return data.IsEmpty();
}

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

template <class TLibrary, class TItemChanged, class TActiveChanged>
class TStandInPresetItemsLibrary : public TLockedPresetLibrary<TLibrary, TItemChanged, TActiveChanged>,
                                   public TStandInRecorder {
  using TBase = TLockedPresetLibrary<TLibrary, TItemChanged, TActiveChanged>;

public:
  using TItem = typename TLibrary::TItem;
  using TData = typename TLibrary::TData;
  using TEntry = TStandInLibraryItem<TItem, TItemChanged>;

  TStandInPresetItemsLibrary(std::shared_ptr<IMessenger> messenger, QString sessionKey, QUuid defaultActiveId,
                             const std::vector<TStandInPresetEntry>& builtIns)
      : TBase(messenger, std::move(sessionKey), defaultActiveId), FMessenger(std::move(messenger)) {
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
  QUuid AddItem(const QUuid& id, const QString& name, const TData& data) override {
    if (name.isEmpty() || StandInPresetIsEmpty(data))
      return {};
    return this->InsertItem(std::make_shared<TEntry>(FMessenger, id, name, StandInPresetCopy(data), false));
  }

protected:
  void DeleteItemData(TItem& item) override { this->SendItemChanged(item.Id(), TPresetItemChangedContent::Delete); }

  const std::shared_ptr<IMessenger> FMessenger;
};

class TStandInPaperLibrary
    : public TStandInPresetItemsLibrary<IPaperLibrary, TPaperItemChangedMessage, TPaperLibraryActiveChangedMessage> {
public:
  using Inject = TInject<IMessenger>;
  explicit TStandInPaperLibrary(std::shared_ptr<IMessenger> messenger);

  bool GetItemValues(const QUuid& id, TPaperItemValues& values) override;
  void AdjustActiveItem(float scale, int32_t contrast, int32_t brightness, bool invert) override;

private:
  std::mutex FValuesLock;
  std::map<QUuid, TPaperItemValues> FValues;
};

#define VELMIRA_STANDIN_PRESET_LIBRARY(Kind)                                                                           \
  class TStandIn##Kind##Library                                                                                       \
      : public TStandInPresetItemsLibrary<I##Kind##Library, T##Kind##ItemChangedMessage,                              \
                                          T##Kind##LibraryActiveChangedMessage> {                                     \
  public:                                                                                                              \
    using Inject = TInject<IMessenger>;                                                                                \
    explicit TStandIn##Kind##Library(std::shared_ptr<IMessenger> messenger);                                          \
  };

VELMIRA_STANDIN_PRESET_LIBRARY(Captured)
VELMIRA_STANDIN_PRESET_LIBRARY(Imagestamp)
VELMIRA_STANDIN_PRESET_LIBRARY(Gradient)
VELMIRA_STANDIN_PRESET_LIBRARY(CustomShape)

#undef VELMIRA_STANDIN_PRESET_LIBRARY

// The pictures of the libraries' items: each item is drawn by its place in its library, in
// the settings' colour over their fill (papers in grey, gradients in their own colours).
class TStandInPresetPreview : public IPresetPreview, public IPresetPreviewGenerator {
public:
  using Inject = TInject<IPaperLibrary, ICapturedLibrary, IImagestampLibrary, IGradientLibrary>;
  TStandInPresetPreview(std::shared_ptr<IPaperLibrary> paper, std::shared_ptr<ICapturedLibrary> captured,
                        std::shared_ptr<IImagestampLibrary> imagestamp, std::shared_ptr<IGradientLibrary> gradient);

  TPresetPreviewBitmap GetCapturedPreview(const QUuid& id, const TPreviewSettings& settings) override;
  TPresetPreviewBitmap GetPaperPreview(const QUuid& id, const TPreviewSettings& settings) override;
  TPresetPreviewBitmap GetImagestampPreview(const QUuid& id, const TPreviewSettings& settings) override;
  TPresetPreviewBitmap GetGradientPreview(const QUuid& id, const TPreviewSettings& settings) override;
  // The paper tiled at its scale, with its contrast, brightness and invert.
  TPresetPreviewBitmap GetPreview(const QUuid& paperID, const TPreviewSettings& settings) override;

private:
  std::shared_ptr<IPaperLibrary> FPaper;
  std::shared_ptr<ICapturedLibrary> FCaptured;
  std::shared_ptr<IImagestampLibrary> FImagestamp;
  std::shared_ptr<IGradientLibrary> FGradient;
};

// The grey of a built-in paper at a pixel of its tile, before its settings.
uint8_t StandInPaperValue(int32_t paper, int32_t x, int32_t y);
// A paper's grey with its settings: contrast and brightness in percent (−100 .. 100) around
// the middle grey, then inverted when asked.
uint8_t StandInAdjustedPaperValue(uint8_t value, int32_t contrast, int32_t brightness, bool invert);

// Registers the five libraries, one object each, and one preview object that answers both
// preview contracts.
void RegisterStandInPresetLibrariesTypes();
