#include "presets/Velmira.PresetPreview.h"

#include "core/Core.InvalidOperation.h"
#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.StandardResources.h"
#include "presets/Velmira.BrushLibrary.h"
#include "presets/Velmira.GradientLibrary.Item.h"
#include "presets/Velmira.PaperLibrary.Item.h"
#include "presets/Velmira.PresetPreviewGenerator.Captured.h"
#include "presets/Velmira.PresetPreviewGenerator.CustomShape.h"
#include "presets/Velmira.PresetPreviewGenerator.Gradient.h"
#include "presets/Velmira.PresetPreviewGenerator.Imagestamp.h"
#include "presets/Velmira.PresetPreviewGenerator.Paper.h"
#include "presets/Velmira.PresetPreviewGenerator.Pixels.h"

namespace {

// A surface of BGRA bytes as a preview bitmap.
TPresetPreviewBitmap SurfaceToPreview(const TPreviewSurface& surface) {
  TPresetPreviewBitmap bitmap = PreviewFilled(surface.Width, surface.Height, 0);
  for (int32_t y = 0; y < bitmap.Height; ++y)
    for (int32_t x = 0; x < bitmap.Width; ++x) {
      const uint8_t* pixel = surface.Pixel(x, y);
      bitmap.Pixels[size_t(y) * size_t(bitmap.Width) + size_t(x)] =
          uint32_t(pixel[0]) | uint32_t(pixel[1]) << 8 | uint32_t(pixel[2]) << 16 | uint32_t(pixel[3]) << 24;
    }
  return bitmap;
}

// The stored icon of a gradient, its three bytes blue, green and red.
TPresetPreviewBitmap IconToPreview(const TPaintCoreBuffer& icon) {
  if (icon.IsEmpty() || icon.Bpp() < 3)
    return {};
  TPresetPreviewBitmap bitmap = PreviewFilled(icon.Width(), icon.Height(), 0);
  for (int32_t y = 0; y < bitmap.Height; ++y)
    for (int32_t x = 0; x < bitmap.Width; ++x) {
      const uint8_t* pixel = icon.Pixel(x, y);
      bitmap.Pixels[size_t(y) * size_t(bitmap.Width) + size_t(x)] =
          0xFF000000u | uint32_t(pixel[0]) | uint32_t(pixel[1]) << 8 | uint32_t(pixel[2]) << 16;
    }
  return bitmap;
}

template <class TLibrary>
auto DataOf(const std::shared_ptr<TLibrary>& library, const QUuid& id) -> decltype(library->GetItem(id)->GetData()) {
  const auto item = library ? library->GetItem(id) : nullptr;
  return item ? item->GetData() : nullptr;
}

} // namespace

TPresetPreview::TPresetPreview(std::shared_ptr<IBitmapCache> cache, std::shared_ptr<IPreviewImaging> imaging,
                               std::shared_ptr<IPreferences> preferences, TSources sources)
    : FCache(std::move(cache)), FImaging(std::move(imaging)), FPreferences(std::move(preferences)),
      FSources(std::move(sources)) {}

TPresetPreviewBitmap TPresetPreview::Get(const TKind& kind, const QUuid& id, const TPreviewSettings& settings,
                                         const std::function<TPresetPreviewBitmap()>& generate) {
  if (!TMainThread::IsMainThread())
    throw EInvalidOperation("PresetPreview.Get invalid thread");
  const QString text = id.toString(QUuid::WithBraces).toUpper();
  if (kind.Cached && FCache->Exists(kind.Group, id, settings.Size)) {
    // A record that no longer decodes is freed by the cache and generated anew below.
    if (std::optional<TPresetPreviewBitmap> cached = FCache->Get(kind.Group, id, settings.Size)) {
      TLog<TPresetPreview>::Info(QStringLiteral("Cached %1 %2").arg(QLatin1String(kind.Name), text));
      return std::move(*cached);
    }
  }
  TLog<TPresetPreview>::Info(QStringLiteral("Generating %1 %2").arg(QLatin1String(kind.Name), text));
  TPresetPreviewBitmap generated = generate();
  if (generated.IsEmpty())
    return FImaging->Placeholder(settings.Size, settings.Color, settings.Fill);
  if (kind.Fit)
    generated = FImaging->Fit(generated, settings.Size, settings.Fill);
  if (kind.Cached)
    FCache->Add(kind.Group, id, generated);
  return generated;
}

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
  return Get({TBitmapCacheGroup::BrushCategory, "category", true, true}, id, settings, [&]() -> TPresetPreviewBitmap {
    const auto category = FSources.Brushes ? FSources.Brushes->GetCategory(id) : nullptr;
    if (!category || !FSources.Categories)
      return {};
    TLog<TPresetPreview>::Info(QStringLiteral("Generating brush category preview for %1")
                                   .arg(id.toString(QUuid::WithBraces).toUpper()));
    return FSources.Categories->GetPreview(category->GetName());
  });
}

TPresetPreviewBitmap TPresetPreview::GetBrushVariantPreview(const QUuid& id, const TPreviewSettings& settings) {
  const TBitmapCacheGroup group = settings.Flags.Contains(TPreviewFlag::Stroke) ? TBitmapCacheGroup::BrushVariantStroke
                                                                                : TBitmapCacheGroup::BrushVariantTip;
  return Get({group, "variant", false, true}, id, settings, [&]() -> TPresetPreviewBitmap {
    const auto variant = FSources.Brushes ? FSources.Brushes->GetVariant(id) : nullptr;
    return variant && FSources.Variants ? FSources.Variants->GetPreview(variant, settings) : TPresetPreviewBitmap();
  });
}

TPresetPreviewBitmap TPresetPreview::GetCustomShapePreview(const QUuid& id, const TPreviewSettings& settings) {
  return Get({TBitmapCacheGroup::CustomShape, "custom shape", true, true}, id, settings,
             [&]() -> TPresetPreviewBitmap {
               const auto shape = DataOf(FSources.CustomShape, id);
               return shape ? TCustomShapePreviewGenerator::GetPreview(*shape, settings) : TPresetPreviewBitmap();
             });
}

TPresetPreviewBitmap TPresetPreview::GetCapturedPreview(const QUuid& id, const TPreviewSettings& settings) {
  return Get({TBitmapCacheGroup::Captured, "captured", true, true}, id, settings, [&]() -> TPresetPreviewBitmap {
    const auto tip = DataOf(FSources.Captured, id);
    return tip ? TCapturedPreviewGenerator::GetPreview(*tip, settings) : TPresetPreviewBitmap();
  });
}

TPresetPreviewBitmap TPresetPreview::GetPaperPreview(const QUuid& id, const TPreviewSettings& settings) {
  return Get({TBitmapCacheGroup::Paper, "paper", false, true}, id, settings, [&]() -> TPresetPreviewBitmap {
    // The paper as stored, without its adjustments.
    const auto item = std::dynamic_pointer_cast<TPaperItem>(FSources.Paper ? FSources.Paper->GetItem(id) : nullptr);
    const auto data = item ? item->GetRawData() : nullptr;
    return data ? TPaperPreviewGenerator::GetPreview(*data, settings) : TPresetPreviewBitmap();
  });
}

TPresetPreviewBitmap TPresetPreview::GetImagestampPreview(const QUuid& id, const TPreviewSettings& settings) {
  return Get({TBitmapCacheGroup::Imagestamp, "imagestamp", true, true}, id, settings,
             [&]() -> TPresetPreviewBitmap {
               const auto stamp = DataOf(FSources.Imagestamp, id);
               return stamp ? TImagestampPreviewGenerator::GetPreview(*stamp, settings) : TPresetPreviewBitmap();
             });
}

TPresetPreviewBitmap TPresetPreview::GetGradientPreview(const QUuid& id, const TPreviewSettings& settings) {
  const bool cached = !settings.Flags.Contains(TPreviewFlag::NoCache);
  return Get({TBitmapCacheGroup::GradientIcon, "gradient", true, cached}, id, settings,
             [&]() -> TPresetPreviewBitmap {
               const std::shared_ptr<IGradientItem> item = FSources.Gradient ? FSources.Gradient->GetItem(id) : nullptr;
               if (!item)
                 return {};
               if (settings.Flags.Contains(TPreviewFlag::Icon))
                 if (const auto file = std::dynamic_pointer_cast<TGradientItem>(item))
                   return IconToPreview(file->GetPreview());
               const auto gradient = item->GetData();
               if (!gradient)
                 return {};
               return SurfaceToPreview(TGradientPreviewGenerator::GetRenderedPreview(
                   *gradient, settings, TPreviewCheckerboard::FromPreferences(FPreferences.get())));
             });
}

TPresetPreviewBitmap TPresetPreview::GetPreview(const QUuid& paperID, const TPreviewSettings& settings) {
  // The paper adjusted, scale included, by the library itself.
  const auto paper = std::dynamic_pointer_cast<TPaperItem>(FSources.Paper ? FSources.Paper->GetItem(paperID) : nullptr);
  const auto adjusted = paper ? paper->GetData() : nullptr;
  return adjusted ? TPaperPreviewGenerator::GetPreview(*adjusted, settings) : TPresetPreviewBitmap();
}

void RegisterPresetPreviewTypes() {
  TTypesRegistry::Add(typeid(IPresetPreview), typeid(TPresetPreview), {}, [](TContainer& container) {
    const auto optional = [&container]<class T>(std::type_identity<T>) -> std::shared_ptr<T> {
      return container.HasService<T>() ? container.Resolve<T>() : nullptr;
    };
    const TBrushLibraryFolders folders = BrushLibraryFoldersOf(container);
    const auto imaging = container.Resolve<IPreviewImaging>();
    TPresetPreview::TSources sources{container.Resolve<IPaperLibrary>(),
                                     container.Resolve<ICapturedLibrary>(),
                                     container.Resolve<IImagestampLibrary>(),
                                     container.Resolve<IGradientLibrary>(),
                                     optional(std::type_identity<IBrushLibrary>()),
                                     optional(std::type_identity<ICustomShapeLibrary>()),
                                     optional(std::type_identity<IBrushVariantPreviewGenerator>()),
                                     std::make_shared<TBrushCategoryPreviewGenerator>(
                                         optional(std::type_identity<IStandardResources>()), imaging, folders.Standard,
                                         folders.User)};
    const std::shared_ptr<IPresetPreview> preview = std::make_shared<TPresetPreview>(
        container.Resolve<IBitmapCache>(), imaging, optional(std::type_identity<IPreferences>()), std::move(sources));
    return std::shared_ptr<void>(preview);
  }).AsSingleton();
  TTypesRegistry::Add(typeid(IPresetPreviewGenerator), typeid(TPresetPreview), {}, [](TContainer& container) {
    const auto preview = std::dynamic_pointer_cast<TPresetPreview>(container.Resolve<IPresetPreview>());
    return std::shared_ptr<void>(std::static_pointer_cast<IPresetPreviewGenerator>(preview));
  }).AsSingleton();
}
