#pragma once
// Stand-in for the preset libraries the painting tools read, for the tests that count lookups
// or hand in items the real libraries refuse (empty data): items kept in memory under their
// identities, one of them active, every lookup counted. All of it may be used from any thread;
// tests fill the libraries themselves.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/Velmira.StandardResources.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "document/gradient/Core.Gradient.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "paintcore/Core.PaintCore.Buffer.h"
#include "paintcore/Core.PaintCore.Imagestamp.h"
#include "presets/Velmira.ColorSetLibrary.h"
#include "presets/Velmira.PresetIds.h"
#include "presets/Velmira.PresetLibrary.Views.h"

#include <atomic>
#include <map>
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

template <class TData>
class TStandInPresetItem : public IPaintPresetItem<TData> {
public:
  TStandInPresetItem(QUuid id, QString name, TData data)
      : FID(id), FName(std::move(name)), FData(std::move(data)) {}
  QUuid GetID() const override { return FID; }
  QString GetName() const override { return FName; }
  TData GetData() const override { return StandInPresetCopy(FData); }
  const TData& Data() const { return FData; }

private:
  QUuid FID;
  QString FName;
  TData FData;
};

template <class TData>
class TStandInPresetLibrary : public IPaintPresetLibrary<TData> {
public:
  using TItem = TStandInPresetItem<TData>;

  // format: the one buffer format AddItem takes; None for any.
  explicit TStandInPresetLibrary(TZTKColorFormat format = TZTKColorFormat::None) : FFormat(format) {}

  QUuid GetActiveItem() override {
    std::lock_guard lock(FLock);
    return FActive;
  }
  std::shared_ptr<IPaintPresetItem<TData>> GetItem(const QUuid& id) override {
    ++Lookups;
    std::lock_guard lock(FLock);
    const auto found = FItems.find(id);
    return found != FItems.end() ? found->second : nullptr;
  }
  TData GetActiveItemData(bool) override {
    ++Lookups;
    std::lock_guard lock(FLock);
    const auto found = FItems.find(FActive);
    return found != FItems.end() ? found->second->GetData() : TData();
  }
  QUuid AddItem(const QUuid& id, const QString& name, const TData& data) override {
    std::lock_guard lock(FLock);
    if (id.isNull() || name.isEmpty() || FItems.count(id) || !StandInPresetIsUsable(data, FFormat))
      return {};
    FItems[id] = std::make_shared<TItem>(id, name, StandInPresetCopy(data));
    return id;
  }
  void SetActiveItem(const QUuid& id) override {
    std::lock_guard lock(FLock);
    if (FItems.count(id))
      FActive = id;
  }

  // Adds the item and makes it active.
  void AddActive(const QUuid& id, const QString& name, TData data) {
    std::lock_guard lock(FLock);
    FItems[id] = std::make_shared<TItem>(id, name, std::move(data));
    FActive = id;
  }
  void SetActive(const QUuid& id) {
    std::lock_guard lock(FLock);
    FActive = id;
  }
  void Remove(const QUuid& id) {
    std::lock_guard lock(FLock);
    FItems.erase(id);
  }

  // GetItem and GetActiveItemData calls so far.
  std::atomic<int> Lookups{0};

private:
  const TZTKColorFormat FFormat;
  std::mutex FLock;
  std::map<QUuid, std::shared_ptr<TItem>> FItems;
  QUuid FActive;
};

class TStandInPaintPresets : public IPaintPresets {
public:
  explicit TStandInPaintPresets(std::shared_ptr<IBrushLibrary> brushes = nullptr) : BrushLibrary(std::move(brushes)) {}
  std::shared_ptr<IBrushLibrary> Brushes() override { return BrushLibrary; }
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreBuffer>> Captured() override { return CapturedLibrary; }
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreBuffer>> Paper() override { return PaperLibrary; }
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreImagestamp>> Imagestamp() override { return ImagestampLibrary; }
  std::shared_ptr<IPaintPresetLibrary<TGradientData>> Gradient() override { return GradientLibrary; }
  std::shared_ptr<IColorSetLibrary> ColorSet() override { return ColorSetLibrary; }

  const std::shared_ptr<IBrushLibrary> BrushLibrary;
  const std::shared_ptr<TStandInPresetLibrary<TPaintCoreBuffer>> CapturedLibrary =
      std::make_shared<TStandInPresetLibrary<TPaintCoreBuffer>>(TZTKColorFormat::Gray8);
  const std::shared_ptr<TStandInPresetLibrary<TPaintCoreBuffer>> PaperLibrary =
      std::make_shared<TStandInPresetLibrary<TPaintCoreBuffer>>();
  const std::shared_ptr<TStandInPresetLibrary<TPaintCoreImagestamp>> ImagestampLibrary =
      std::make_shared<TStandInPresetLibrary<TPaintCoreImagestamp>>();
  const std::shared_ptr<TStandInPresetLibrary<TGradientData>> GradientLibrary =
      std::make_shared<TStandInPresetLibrary<TGradientData>>();
  // The colour set library itself, empty, over the standard resources.
  const std::shared_ptr<TColorSetLibrary> ColorSetLibrary =
      std::make_shared<TColorSetLibrary>(std::make_shared<TStandardResources>(), nullptr);
};
