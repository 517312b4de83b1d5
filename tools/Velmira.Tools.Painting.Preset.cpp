/*
 * Turns preset choices into deferred getters: each method packs the presets service and its
 * arguments into a lambda, and no library is touched until that lambda runs. Captured, paper and
 * imagestamp data share two templates, ByID for a given identifier and Active for whatever item is
 * current; they differ only in the library getter passed in and, for ByID, the fallback
 * identifier. Colour sets and gradients go through their own lambdas because their data is
 * converted on the way out.
 */
#include "tools/Velmira.Tools.Painting.Preset.h"

#include "document/gradient/Core.Gradient.Renderer.h"
#include "document/gradient/Core.Gradient.h"

#include <utility>

// Each identifier is looked up only in its own library. If that library lacks it, ByID moves on to
// the active item, so changing a value here silently changes the fallback.
const QUuid TPaintingToolPreset::DefaultCapturedID{QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E7B837B0C}")};
const QUuid TPaintingToolPreset::DefaultPaperID{QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E8363F535}")};
const QUuid TPaintingToolPreset::DefaultImagestampID{QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E229054E7}")};

namespace {

using TLibraryOf = std::shared_ptr<IPaintPresetLibrary<TPaintCoreBuffer>> (IPaintPresets::*)();
using TStampLibraryOf = std::shared_ptr<IPaintPresetLibrary<TPaintCoreImagestamp>> (IPaintPresets::*)();

template <class TData, class TGetLibrary>
TPaintCorePreset<TData> ByID(const std::shared_ptr<IPaintPresets>& presets, TGetLibrary getLibrary, QUuid id,
                             QUuid defaultID) {
  // Everything is captured by value: the caller's identifier arrives by reference and may be gone
  // when the lambda runs. Both lookups happen then too, so an item removed in the meantime already
  // yields the fallback.
  return TPaintCorePreset<TData>([presets, getLibrary, id, defaultID]() -> TData {
    const auto library = ((*presets).*getLibrary)();
    auto item = library->GetItem(id);
    if (!item)
      item = library->GetItem(defaultID);
    return item ? item->GetData() : library->GetActiveItemData(true);
  });
}

template <class TData, class TGetLibrary>
TPaintCorePreset<TData> Active(const std::shared_ptr<IPaintPresets>& presets, TGetLibrary getLibrary, bool asCopy) {
  // The active item is resolved when the data is read, not here, so switching items in between
  // changes the result.
  return TPaintCorePreset<TData>(
      [presets, getLibrary, asCopy]() -> TData { return ((*presets).*getLibrary)()->GetActiveItemData(asCopy); });
}

}  // namespace

TPaintingToolPreset::TPaintingToolPreset(std::shared_ptr<IPaintPresets> presets) : FPresets(std::move(presets)) {}

TPaintCorePreset<TPaintCoreBuffer> TPaintingToolPreset::GetCapturedData(const QUuid& presetID) const {
  return ByID<TPaintCoreBuffer>(FPresets, TLibraryOf(&IPaintPresets::Captured), presetID, DefaultCapturedID);
}

TPaintCorePreset<TPaintCoreBuffer> TPaintingToolPreset::GetPaperData(const QUuid& presetID) const {
  return ByID<TPaintCoreBuffer>(FPresets, TLibraryOf(&IPaintPresets::Paper), presetID, DefaultPaperID);
}

TPaintCorePreset<TPaintCoreImagestamp> TPaintingToolPreset::GetImagestampData(const QUuid& presetID) const {
  return ByID<TPaintCoreImagestamp>(FPresets, TStampLibraryOf(&IPaintPresets::Imagestamp), presetID, DefaultImagestampID);
}

TPaintCorePreset<TPaintCoreBuffer> TPaintingToolPreset::GetCapturedData(bool asCopy) const {
  return Active<TPaintCoreBuffer>(FPresets, TLibraryOf(&IPaintPresets::Captured), asCopy);
}

TPaintCorePreset<TPaintCoreBuffer> TPaintingToolPreset::GetPaperData(bool asCopy) const {
  return Active<TPaintCoreBuffer>(FPresets, TLibraryOf(&IPaintPresets::Paper), asCopy);
}

TPaintCorePreset<TPaintCoreImagestamp> TPaintingToolPreset::GetImagestampData(bool asCopy) const {
  return Active<TPaintCoreImagestamp>(FPresets, TStampLibraryOf(&IPaintPresets::Imagestamp), asCopy);
}

TPaintCorePreset<TPaintCoreColorList> TPaintingToolPreset::GetColorSetData() const {
  return TPaintCorePreset<TPaintCoreColorList>(
      [presets = FPresets] { return ColorsRGB8ToRGB16(presets->ColorSet()->Swatches()); });
}

TPaintCorePreset<TPaintCoreColorList> TPaintingToolPreset::GetGradientData(TColorRGB8 startColor,
                                                                          TColorRGB8 stopColor) const {
  // The two colours are frozen at this call, while the gradient is the one active at reading time.
  // It serves only as input to the table, so no copy is requested.
  return TPaintCorePreset<TPaintCoreColorList>([presets = FPresets, startColor, stopColor] {
    return CreateGradientTable(startColor, stopColor, presets->Gradient()->GetActiveItemData(false));
  });
}
