#pragma once
// A preset library as the two other kinds of callers see it: painting, which takes copies of
// the data (the engine's buffers and stamps, gradients), and recordings, which carry plain
// pixels of the pixel kinds (captured brushes, papers). Both views hold the library itself, so that every view of a kind is one object.

#include "core/contracts/Velmira.Interfaces.PresetLibrary.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "core/contracts/Velmira.Interfaces.RecordingPresets.h"
#include "document/gradient/Core.Gradient.h"
#include "paintcore/Core.PaintCore.Buffer.h"
#include "paintcore/Core.PaintCore.Imagestamp.h"

#include <memory>
#include <utility>

// Plain pixels of a buffer, and a buffer of plain pixels (empty unless the sizes, the bytes
// per pixel and the byte count agree).
TPresetPixels PresetPixelsOf(const TPaintCoreBuffer& buffer);
TPaintCoreBuffer PresetBufferOf(const TPresetPixels& pixels);

// A preset's data as recordings carry it, and back; false for data of no use to the kind.
void FillPresetData(TPresetData& preset, const TPaintCoreBuffer& data);
void FillPresetData(TPresetData& preset, const TPaintCoreImagestamp& data);
void FillPresetData(TPresetData& preset, const TGradientData& data);
bool FromPresetData(const TPresetData& preset, TPaintCoreBuffer& data);
bool FromPresetData(const TPresetData& preset, TPaintCoreImagestamp& data);
bool FromPresetData(const TPresetData& preset, TGradientData& data);

// Copies of shared preset data; empty data gives an empty copy.
TPaintCoreBuffer PresetDataCopy(const std::shared_ptr<const TPaintCoreBuffer>& data);
TPaintCoreImagestamp PresetDataCopy(const std::shared_ptr<const TPaintCoreImagestamp>& data);
TGradientData PresetDataCopy(const std::shared_ptr<const TGradientData>& data);

template <class TLibrary>
class TPaintPresetLibraryView : public IPaintPresetLibrary<typename TLibrary::TData> {
  using TData = typename TLibrary::TData;

public:
  explicit TPaintPresetLibraryView(std::shared_ptr<TLibrary> library) : FLibrary(std::move(library)) {}

  QUuid GetActiveItem() override { return FLibrary->GetActiveItem(); }
  void SetActiveItem(const QUuid& id) override { FLibrary->SetActiveItem(id); }

  std::shared_ptr<IPaintPresetItem<TData>> GetItem(const QUuid& id) override {
    const auto item = FLibrary->GetItem(id);
    return item ? std::make_shared<TItemView>(item) : nullptr;
  }

  TData GetActiveItemData(bool) override { return PresetDataCopy(FLibrary->GetActiveItemData()); }

  QUuid AddItem(const QUuid& id, const QString& name, const TData& data) override {
    return FLibrary->AddItem(id, name, data);
  }

private:
  using TItem = typename TLibrary::TItem;

  class TItemView : public IPaintPresetItem<TData> {
  public:
    explicit TItemView(std::shared_ptr<TItem> item) : FItem(std::move(item)) {}
    QUuid GetID() const override { return FItem->Id(); }
    QString GetName() const override { return FItem->GetName(); }
    TData GetData() const override { return PresetDataCopy(FItem->GetData()); }

  private:
    std::shared_ptr<TItem> FItem;
  };

  const std::shared_ptr<TLibrary> FLibrary;
};

template <class TLibrary>
class TRecordingPresetLibraryView : public IRecordingPresetLibrary {
public:
  explicit TRecordingPresetLibraryView(std::shared_ptr<TLibrary> library) : FLibrary(std::move(library)) {}

  std::optional<TPresetData> GetItem(const QUuid& id) override {
    const auto item = FLibrary->GetItem(id);
    if (!item)
      return std::nullopt;
    TPresetData data;
    data.Name = item->GetName();
    if (const auto stored = item->GetData())
      FillPresetData(data, *stored);
    return data;
  }

  QUuid AddItem(const QUuid& id, const QString& name, const TPresetData& data) override {
    typename TLibrary::TData stored;
    return FromPresetData(data, stored) ? FLibrary->AddItem(id, name, stored) : QUuid();
  }

private:
  const std::shared_ptr<TLibrary> FLibrary;
};
