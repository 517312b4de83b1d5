/*
 * Answers each picture request through one path, Get, which tries the preview cache, then a
 * drawing callback, then the placeholder. The public methods differ in the cache group, the
 * fitting and caching switches and the callback they hand to Get; the callback looks the preset up
 * in its library and passes it to the generator. GetBrushPreview is the exception: it joins two
 * such pictures into one. The registration at the end gathers the libraries and the generator from
 * the container and builds the preview from them.
 */
#include "presets/Velmira.PresetPreview.h"

#include "core/Core.InvalidOperation.h"
#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"

namespace {

// The library's item, or none.
template <class TLibrary>
auto ItemOf(const std::shared_ptr<TLibrary>& library, const QUuid& id) -> decltype(library->GetItem(id)) {
  // The declared return type is the library's own item pointer, so the null of a missing library
  // and that of an unknown id look alike to the caller.
  return library ? library->GetItem(id) : nullptr;
}

} // namespace

TPresetPreview::TPresetPreview(std::shared_ptr<IBitmapCache> cache, std::shared_ptr<IPreviewImaging> imaging,
                               std::shared_ptr<IPreferences> preferences, TSources sources)
    : FCache(std::move(cache)), FImaging(std::move(imaging)), FPreferences(std::move(preferences)),
      FSources(std::move(sources)) {}

// The cache is asked by group, id and size only, not by color, fill or flags. A flag that changes
// the picture therefore needs a group of its own or a kind with Cached off.
TPresetPreviewBitmap TPresetPreview::Get(const TKind& kind, const QUuid& id, const TPreviewSettings& settings,
                                         const std::function<TPresetPreviewBitmap()>& generate) {
  if (!TMainThread::IsMainThread())
    throw EInvalidOperation("PresetPreview.Get invalid thread");
  const QString text = id.toString(QUuid::WithBraces).toUpper();
  if (kind.Cached && FCache->Exists(kind.Group, id, settings.Size)) {
    // A record that no longer decodes is freed by the cache and generated anew below.
    if (std::optional<TPresetPreviewBitmap> cached = FCache->Get(kind.Group, id, settings.Size)) {
      TLog<TPresetPreview>::Info(QStringLiteral("Cached %1 %2").arg(QLatin1String(kind.Name), text));
      // The move is written out because the optional's content is not moved implicitly on return;
      // without it the bitmap would be copied.
      return std::move(*cached);
    }
  }
  TLog<TPresetPreview>::Info(QStringLiteral("Generating %1 %2").arg(QLatin1String(kind.Name), text));
  TPresetPreviewBitmap generated = generate();
  // Tested before fitting and storing, so a preset that could not be drawn now is tried again at
  // the next request.
  if (generated.IsEmpty())
    return FImaging->Placeholder(settings.Size, settings.Color, settings.Fill);
  // Fitting comes before storing, so a later hit needs no second fitting.
  if (kind.Fit)
    generated = FImaging->Fit(generated, settings.Size, settings.Fill);
  if (kind.Cached)
    FCache->Add(kind.Group, id, generated);
  return generated;
}

// Draws the variant's tip over the lower right corner of the category's picture. For a 64 x 64
// request the tip is asked for at 32 x 32 and, if it comes back at that size, lands at (32, 32).
// The offset uses the real bitmap sizes, since variants are not fitted. The joined picture is not
// stored here, only its two parts are.
TPresetPreviewBitmap TPresetPreview::GetBrushPreview(const QUuid& categoryID, const QUuid& variantID,
                                                     const TPreviewSettings& settings) {
  if (!TMainThread::IsMainThread())
    throw EInvalidOperation("PresetPreview.Get invalid thread");
  TPresetPreviewBitmap brush = GetBrushCategoryPreview(categoryID, settings);
  if (brush.IsEmpty())
    return brush;
  const TPresetPreviewBitmap tip = GetBrushVariantPreview(
      variantID, settings.Resized(QSizeF(settings.Size.width() / 2.0, settings.Size.height() / 2.0)));
  if (!tip.IsEmpty())
    FImaging->Draw(brush, tip, brush.Width - tip.Width, brush.Height - tip.Height);
  return brush;
}

TPresetPreviewBitmap TPresetPreview::GetBrushCategoryPreview(const QUuid& id, const TPreviewSettings& settings) {
  // Get runs the callback before it returns, so capturing by reference is sound, and on a cache
  // hit the library is not asked at all.
  return Get({TBitmapCacheGroup::BrushCategory, "category", true, true}, id, settings, [&]() -> TPresetPreviewBitmap {
    const auto category = FSources.Brushes ? FSources.Brushes->GetCategory(id) : nullptr;
    return category && FSources.Generator ? FSources.Generator->GetPreview(category, settings)
                                          : TPresetPreviewBitmap();
  });
}

TPresetPreviewBitmap TPresetPreview::GetBrushVariantPreview(const QUuid& id, const TPreviewSettings& settings) {
  // Stroke and tip pictures of one variant share id and possibly size, so separate groups keep one
  // from being returned for the other.
  const TBitmapCacheGroup group = settings.Flags.Contains(TPreviewFlag::Stroke) ? TBitmapCacheGroup::BrushVariantStroke
                                                                                : TBitmapCacheGroup::BrushVariantTip;
  return Get({group, "variant", false, true}, id, settings, [&]() -> TPresetPreviewBitmap {
    const auto variant = FSources.Brushes ? FSources.Brushes->GetVariant(id) : nullptr;
    return variant && FSources.Generator ? FSources.Generator->GetPreview(variant, settings) : TPresetPreviewBitmap();
  });
}

// The item's type selects the generator's GetPreview overload. An empty result makes Get answer
// with the placeholder.
template <class TLibrary>
TPresetPreviewBitmap TPresetPreview::Draw(const std::shared_ptr<TLibrary>& library, const QUuid& id,
                                          const TPreviewSettings& settings) {
  const auto item = ItemOf(library, id);
  return item && FSources.Generator ? FSources.Generator->GetPreview(item, settings) : TPresetPreviewBitmap();
}

TPresetPreviewBitmap TPresetPreview::GetCustomShapePreview(const QUuid& id, const TPreviewSettings& settings) {
  return Get({TBitmapCacheGroup::CustomShape, "custom shape", true, true}, id, settings,
             [&] { return Draw(FSources.CustomShape, id, settings); });
}

TPresetPreviewBitmap TPresetPreview::GetCapturedPreview(const QUuid& id, const TPreviewSettings& settings) {
  return Get({TBitmapCacheGroup::Captured, "captured", true, true}, id, settings,
             [&] { return Draw(FSources.Captured, id, settings); });
}

TPresetPreviewBitmap TPresetPreview::GetPaperPreview(const QUuid& id, const TPreviewSettings& settings) {
  return Get({TBitmapCacheGroup::Paper, "paper", false, true}, id, settings,
             [&] { return Draw(FSources.Paper, id, settings); });
}

TPresetPreviewBitmap TPresetPreview::GetImagestampPreview(const QUuid& id, const TPreviewSettings& settings) {
  return Get({TBitmapCacheGroup::Imagestamp, "imagestamp", true, true}, id, settings,
             [&] { return Draw(FSources.Imagestamp, id, settings); });
}

TPresetPreviewBitmap TPresetPreview::GetGradientPreview(const QUuid& id, const TPreviewSettings& settings) {
  // With NoCache a stored icon is neither read nor replaced; the gradient is drawn anew each time.
  const bool cached = !settings.Flags.Contains(TPreviewFlag::NoCache);
  return Get({TBitmapCacheGroup::GradientIcon, "gradient", true, cached}, id, settings,
             [&] { return Draw(FSources.Gradient, id, settings); });
}

void RegisterPresetPreviewTypes() {
  TTypesRegistry::Add(typeid(IPresetPreview), typeid(TPresetPreview), {}, [](TContainer& container) {
    // Asks HasService first, so an unregistered service becomes null instead of being resolved.
    // The type_identity argument only carries T, letting the call deduce it.
    const auto optional = [&container]<class T>(std::type_identity<T>) -> std::shared_ptr<T> {
      return container.HasService<T>() ? container.Resolve<T>() : nullptr;
    };
    // The values fill TSources by position, so their order must follow its fields.
    TPresetPreview::TSources sources{container.Resolve<IPaperLibrary>(),
                                     container.Resolve<ICapturedLibrary>(),
                                     container.Resolve<IImagestampLibrary>(),
                                     container.Resolve<IGradientLibrary>(),
                                     optional(std::type_identity<IBrushLibrary>()),
                                     optional(std::type_identity<ICustomShapeLibrary>()),
                                     optional(std::type_identity<IPresetPreviewGenerator>())};
    const std::shared_ptr<IPresetPreview> preview =
        std::make_shared<TPresetPreview>(container.Resolve<IBitmapCache>(), container.Resolve<IPreviewImaging>(),
                                         optional(std::type_identity<IPreferences>()), std::move(sources));
    // Converted from the interface pointer, not the class pointer, because a void pointer may only
    // be cast back to the type it came from.
    return std::shared_ptr<void>(preview);
  }).AsSingleton();
}
