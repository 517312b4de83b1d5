#pragma once
// Stand-ins for the preset libraries as the palettes list and choose their items, until the
// libraries land: a few built-in papers, captured brushes, image stamps and gradients, the
// first of each active, and their pictures drawn from each item's place in its library. A
// choice made here does not yet reach painting. Any thread may call them.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.PresetPreview.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

struct TStandInPresetEntry {
  QUuid ID;
  QString Name;
};

template <class TLibrary, class TActiveChanged>
class TStandInPresetItemsLibrary : public TLibrary {
public:
  TStandInPresetItemsLibrary(std::shared_ptr<IMessenger> messenger, std::vector<TStandInPresetEntry> items)
      : FMessenger(std::move(messenger)), FItems(std::move(items)) {
    if (!FItems.empty())
      FActive = FItems.front().ID;
  }

  int32_t Count() override {
    std::lock_guard lock(FLock);
    return int32_t(FItems.size());
  }
  QUuid GetItemID(int32_t index) override {
    std::lock_guard lock(FLock);
    return index >= 0 && index < int32_t(FItems.size()) ? FItems[size_t(index)].ID : QUuid();
  }
  bool GetItemName(const QUuid& id, QString& name) override {
    std::lock_guard lock(FLock);
    for (const TStandInPresetEntry& item : FItems)
      if (item.ID == id) {
        name = item.Name;
        return true;
      }
    return false;
  }
  QUuid GetActiveItem() override {
    std::lock_guard lock(FLock);
    return FActive;
  }
  // An item the library does not hold is not made active.
  void SetActiveItem(const QUuid& id) override {
    {
      std::lock_guard lock(FLock);
      if (id == FActive || IndexOf(id) < 0)
        return;
      FActive = id;
    }
    FMessenger->SendMessage(this, TActiveChanged());
  }

protected:
  // Call with the lock held; -1 when the library does not hold the item.
  int32_t IndexOf(const QUuid& id) const {
    for (size_t i = 0; i < FItems.size(); ++i)
      if (!id.isNull() && FItems[i].ID == id)
        return int32_t(i);
    return -1;
  }

  std::shared_ptr<IMessenger> FMessenger;
  std::mutex FLock;
  std::vector<TStandInPresetEntry> FItems;
  QUuid FActive;
};

class TStandInPaperLibrary : public TStandInPresetItemsLibrary<IPaperLibrary, TPaperLibraryActiveChangedMessage> {
public:
  using Inject = TInject<IMessenger>;
  explicit TStandInPaperLibrary(std::shared_ptr<IMessenger> messenger);

  bool GetItemValues(const QUuid& id, TPaperItemValues& values) override;
  void AdjustActiveItem(float scale, int32_t contrast, int32_t brightness, bool invert) override;

private:
  std::map<QUuid, TPaperItemValues> FValues;
};

class TStandInCapturedLibrary
    : public TStandInPresetItemsLibrary<ICapturedLibrary, TCapturedLibraryActiveChangedMessage> {
public:
  using Inject = TInject<IMessenger>;
  explicit TStandInCapturedLibrary(std::shared_ptr<IMessenger> messenger);
};

class TStandInImagestampLibrary
    : public TStandInPresetItemsLibrary<IImagestampLibrary, TImagestampLibraryActiveChangedMessage> {
public:
  using Inject = TInject<IMessenger>;
  explicit TStandInImagestampLibrary(std::shared_ptr<IMessenger> messenger);
};

class TStandInGradientLibrary
    : public TStandInPresetItemsLibrary<IGradientLibrary, TGradientLibraryActiveChangedMessage> {
public:
  using Inject = TInject<IMessenger>;
  explicit TStandInGradientLibrary(std::shared_ptr<IMessenger> messenger);
};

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

// Registers the four libraries, one object each, and one preview object that answers both
// preview contracts.
void RegisterStandInPresetLibrariesTypes();
