#pragma once
// A library of pixel presets (captured brushes, papers) as the two other kinds of callers see
// it: painting, which takes copies in the engine's buffers, and recordings, which carry plain
// pixels. Both views hold the library itself, so that every view of a kind is one object.

#include "core/contracts/Velmira.Interfaces.PresetLibrary.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "core/contracts/Velmira.Interfaces.RecordingPresets.h"
#include "paintcore/Core.PaintCore.Buffer.h"

#include <memory>
#include <utility>

// Plain pixels of a buffer, and a buffer of plain pixels (empty unless the sizes, the bytes
// per pixel and the byte count agree).
TPresetPixels PresetPixelsOf(const TPaintCoreBuffer& buffer);
TPaintCoreBuffer PresetBufferOf(const TPresetPixels& pixels);

template <class TLibrary>
class TPaintPresetLibraryView : public IPaintPresetLibrary<TPaintCoreBuffer> {
public:
  explicit TPaintPresetLibraryView(std::shared_ptr<TLibrary> library) : FLibrary(std::move(library)) {}

  QUuid GetActiveItem() override { return FLibrary->GetActiveItem(); }
  void SetActiveItem(const QUuid& id) override { FLibrary->SetActiveItem(id); }

  std::shared_ptr<IPaintPresetItem<TPaintCoreBuffer>> GetItem(const QUuid& id) override {
    const auto item = FLibrary->GetItem(id);
    return item ? std::make_shared<TItemView>(item) : nullptr;
  }

  TPaintCoreBuffer GetActiveItemData(bool) override { return CopyOf(FLibrary->GetActiveItemData()); }

  QUuid AddItem(const QUuid& id, const QString& name, const TPaintCoreBuffer& data) override {
    return FLibrary->AddItem(id, name, data);
  }

private:
  using TItem = typename TLibrary::TItem;

  static TPaintCoreBuffer CopyOf(const std::shared_ptr<const TPaintCoreBuffer>& data) {
    return data && !data->IsEmpty() ? TPaintCoreBuffer::CreateCopy(data->View()) : TPaintCoreBuffer();
  }

  class TItemView : public IPaintPresetItem<TPaintCoreBuffer> {
  public:
    explicit TItemView(std::shared_ptr<TItem> item) : FItem(std::move(item)) {}
    QUuid GetID() const override { return FItem->Id(); }
    QString GetName() const override { return FItem->GetName(); }
    TPaintCoreBuffer GetData() const override { return CopyOf(FItem->GetData()); }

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
    if (const std::shared_ptr<const TPaintCoreBuffer> pixels = item->GetData())
      data.Pixels = PresetPixelsOf(*pixels);
    return data;
  }

  QUuid AddItem(const QUuid& id, const QString& name, const TPresetData& data) override {
    return FLibrary->AddItem(id, name, PresetBufferOf(data.Pixels));
  }

private:
  const std::shared_ptr<TLibrary> FLibrary;
};
