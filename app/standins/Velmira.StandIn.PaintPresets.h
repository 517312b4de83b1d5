#pragma once
// Stand-in for the preset libraries the painting tools read, until the real ones exist: items
// kept in memory under their identities, one of them active, every lookup counted; an empty
// colour set; and a brush library of variants whose settings are copied under a lock, as the stroke
// thread and the palettes expect. All of it may be used from any thread. The program starts
// with one active default brush; tests fill the libraries themselves.

#include "app/standins/Velmira.StandIn.Recorder.h"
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

class TStandInBrushVariant : public IBrushVariant {
public:
  // With a messenger, every setter announces its change as the brush library's variants do.
  explicit TStandInBrushVariant(QUuid id, TPaintCoreBrushSettings settings = TPaintCoreBrushSettings::Default(),
                                std::shared_ptr<IMessenger> messenger = nullptr)
      : FID(id), FMessenger(std::move(messenger)), FSettings(settings) {}
  QUuid GetID() const override { return FID; }
  TPaintCoreBrushSettings GetSettings() const override {
    std::lock_guard lock(FLock);
    return FSettings;
  }
  void SetSettings(const TPaintCoreBrushSettings& value) override { Store(FSettings, value, TBrushVariantChangedContent::Settings); }
  TBrushVariantInput GetInput() const override {
    std::lock_guard lock(FLock);
    return FInput;
  }
  void SetInput(const TBrushVariantInput& value) override { Store(FInput, value, TBrushVariantChangedContent::Input); }
  TBrushVariantPresets GetPresets() const override {
    std::lock_guard lock(FLock);
    return FPresets;
  }
  void SetPresets(const TBrushVariantPresets& value) override {
    Store(FPresets, value, TBrushVariantChangedContent::Presets);
  }

private:
  // The message goes out after the lock is released: its listeners read the variant again.
  template <class TRecord>
  void Store(TRecord& field, const TRecord& value, TBrushVariantChangedContent content) {
    {
      std::lock_guard lock(FLock);
      field = value;
    }
    if (FMessenger)
      FMessenger->SendMessage(this, TBrushVariantChangedMessage(FID, int32_t(content)));
  }

  QUuid FID;
  std::shared_ptr<IMessenger> FMessenger;
  mutable std::mutex FLock;
  TPaintCoreBrushSettings FSettings;
  TBrushVariantInput FInput;
  // Until changed, the presets name no captured brush: the variant paints with the captured
  // library's active one, which the session keeps.
  TBrushVariantPresets FPresets;
};

// What SetDefaultVariant stored of a variant.
struct TStandInBrushDefinition {
  TBrushVariantPresets Presets;
  TPaintCoreBrushSettings Settings;
};

// Its brush folders and settings cache are only recorded.
class TStandInBrushVariantLibrary : public IBrushLibrary, public TStandInRecorder {
public:
  // The variants it adds announce their changes through the messenger, when there is one.
  explicit TStandInBrushVariantLibrary(std::shared_ptr<IMessenger> messenger = nullptr)
      : FMessenger(std::move(messenger)) {}
  void Initialize(const QString& settingsFileName) override { Record(QStringLiteral("Initialize ") + settingsFileName); }
  void LoadBrushes(const QString& folderName) override { Record(QStringLiteral("LoadBrushes ") + folderName); }
  void Release() override { Record(QStringLiteral("Release")); }
  bool HasVariant(const QUuid& id) override { return GetVariant(id) != nullptr; }
  QUuid GetActiveVariant() override {
    std::lock_guard lock(FLock);
    return FActive;
  }
  std::shared_ptr<IBrushVariant> GetVariant(const QUuid& id) override {
    std::lock_guard lock(FLock);
    const auto found = FVariants.find(id);
    return found != FVariants.end() ? found->second : nullptr;
  }
  // Adds the variant and makes it active.
  std::shared_ptr<TStandInBrushVariant> AddActive(const QUuid& id,
                                                  TPaintCoreBrushSettings settings = TPaintCoreBrushSettings::Default()) {
    auto variant = std::make_shared<TStandInBrushVariant>(id, settings, FMessenger);
    std::lock_guard lock(FLock);
    FVariants[id] = variant;
    FActive = id;
    return variant;
  }
  void SetActive(const QUuid& id) {
    std::lock_guard lock(FLock);
    FActive = id;
  }
  // A copy of the source's settings, input and presets under a new identifier; the category
  // is only kept, as the stand-in has no folders.
  QUuid AddVariant(const QUuid& source, const QString& newName, const QUuid& destination) override;
  // Keeps the variant's presets and settings as its definition, unless it is read-only.
  void SetDefaultVariant(const QUuid& id) override;
  void SetReadOnly(const QUuid& id) {
    std::lock_guard lock(FLock);
    FReadOnly[id] = true;
  }
  // The definition SetDefaultVariant stored last; false without one.
  bool GetDefinition(const QUuid& id, TStandInBrushDefinition& definition);
  // The name and category AddVariant gave the variant; false for another variant.
  bool GetPlace(const QUuid& id, QString& name, QUuid& category);

  // Only a variant the library holds becomes active: the brush tool paints with the active one.
  void SetActiveVariant(const QUuid& id) override {
    std::lock_guard lock(FLock);
    if (FVariants.count(id) != 0)
      FActive = id;
  }

  // The variant made active when the session names none the library holds.
  inline static const QUuid DefaultActiveVariant{QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E81E2A8E5}")};
  // "BrushVariant" names the active variant, in braced form. A missing or unknown one gives the
  // default variant; a damaged one answers false and gives the default variant too.
  bool LoadSession(const TSessionValues& values) override {
    QUuid wished = DefaultActiveVariant;
    bool loaded = true;
    if (const auto found = values.find(ActiveVariantKey()); found != values.end()) {
      try {
        if (const QUuid id = PresetIdFromText(found->second); HasVariant(id))
          wished = id;
      } catch (const EPresetIdError&) {
        loaded = false;
      }
    }
    SetActiveVariant(wished);
    return loaded;
  }
  bool SaveSession(TSessionValues& values) override {
    values[ActiveVariantKey()] = PresetIdToText(GetActiveVariant());
    return true;
  }

private:
  static QString ActiveVariantKey() { return QStringLiteral("BrushVariant"); }

  std::shared_ptr<IMessenger> FMessenger;
  struct TPlace {
    QString Name;
    QUuid Category;
  };

  std::mutex FLock;
  std::map<QUuid, std::shared_ptr<TStandInBrushVariant>> FVariants;
  std::map<QUuid, bool> FReadOnly;
  std::map<QUuid, TStandInBrushDefinition> FDefinitions;
  std::map<QUuid, TPlace> FPlaces;
  QUuid FActive;
};

// The five libraries and the brush library, all empty; with a messenger, the brush library's
// variants announce their changes.
class TStandInPaintPresets : public IPaintPresets {
public:
  explicit TStandInPaintPresets(std::shared_ptr<IMessenger> messenger = nullptr)
      : BrushLibrary(std::make_shared<TStandInBrushVariantLibrary>(std::move(messenger))) {}
  std::shared_ptr<IBrushLibrary> Brushes() override { return BrushLibrary; }
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreBuffer>> Captured() override { return CapturedLibrary; }
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreBuffer>> Paper() override { return PaperLibrary; }
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreImagestamp>> Imagestamp() override { return ImagestampLibrary; }
  std::shared_ptr<IPaintPresetLibrary<TGradientData>> Gradient() override { return GradientLibrary; }
  std::shared_ptr<IColorSetLibrary> ColorSet() override { return ColorSetLibrary; }

  const std::shared_ptr<TStandInBrushVariantLibrary> BrushLibrary;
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

// The identity of the program's default brush while the brush library is a stand-in.
inline const QUuid StandInDefaultBrushID{0x6f1d2a40, 0x51c3, 0x4e7b, 0x9a, 0x52, 0x3c, 0x8e, 0x0b, 0x71, 0xd4, 0x26};

// The program's libraries: the brush library holds the standard variants that the stylus's pen
// ends and the brush history start with, and the default brush, active. Each preset kind is
// the library the palettes list when that one also answers the painting facet (the captured
// brushes are the program's one captured library), so that a preset chosen or captured in one
// is the other's too; otherwise its own empty library. The same holds for the colour set.
class TStandInProgramPaintPresets : public TStandInPaintPresets {
public:
  // A null library gives the kind its own empty one.
  explicit TStandInProgramPaintPresets(std::shared_ptr<IMessenger> messenger,
                                       std::shared_ptr<IPaintPresetLibrary<TPaintCoreBuffer>> captured = nullptr,
                                       std::shared_ptr<IPaintPresetLibrary<TPaintCoreBuffer>> paper = nullptr,
                                       std::shared_ptr<IPaintPresetLibrary<TPaintCoreImagestamp>> imagestamp = nullptr,
                                       std::shared_ptr<IPaintPresetLibrary<TGradientData>> gradient = nullptr,
                                       std::shared_ptr<IColorSetLibrary> colorSet = nullptr);

  std::shared_ptr<IPaintPresetLibrary<TPaintCoreBuffer>> Captured() override { return FCaptured; }
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreBuffer>> Paper() override { return FPaper; }
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreImagestamp>> Imagestamp() override { return FImagestamp; }
  std::shared_ptr<IPaintPresetLibrary<TGradientData>> Gradient() override { return FGradient; }
  std::shared_ptr<IColorSetLibrary> ColorSet() override { return FColorSet; }

private:
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreBuffer>> FCaptured;
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreBuffer>> FPaper;
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreImagestamp>> FImagestamp;
  std::shared_ptr<IPaintPresetLibrary<TGradientData>> FGradient;
  std::shared_ptr<IColorSetLibrary> FColorSet;
};

// Registers the program's libraries, with the program's one colour set, as its one IPaintPresets.
void RegisterStandInPaintPresetsTypes();
