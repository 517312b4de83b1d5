#include "presets/Velmira.PresetPreview.h"

#include "core/Core.InvalidOperation.h"
#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"
#include "presets/Velmira.GradientLibrary.Item.h"
#include "presets/Velmira.PaperLibrary.Item.h"
#include "presets/Velmira.PresetPreviewGenerator.Captured.h"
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
auto DataOf(TLibrary& library, const QUuid& id) -> decltype(library.GetItem(id)->GetData()) {
  const auto item = library.GetItem(id);
  return item ? item->GetData() : nullptr;
}

} // namespace

TPresetPreview::TPresetPreview(std::shared_ptr<IBitmapCache> cache, std::shared_ptr<IPreviewImaging> imaging,
                               std::shared_ptr<IPreferences> preferences, std::shared_ptr<IPaperLibrary> paper,
                               std::shared_ptr<ICapturedLibrary> captured,
                               std::shared_ptr<IImagestampLibrary> imagestamp,
                               std::shared_ptr<IGradientLibrary> gradient)
    : FCache(std::move(cache)), FImaging(std::move(imaging)), FPreferences(std::move(preferences)),
      FPaper(std::move(paper)), FCaptured(std::move(captured)), FImagestamp(std::move(imagestamp)),
      FGradient(std::move(gradient)) {}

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

TPresetPreviewBitmap TPresetPreview::GetCapturedPreview(const QUuid& id, const TPreviewSettings& settings) {
  return Get({TBitmapCacheGroup::Captured, "captured", true, true}, id, settings, [&]() -> TPresetPreviewBitmap {
    const auto tip = DataOf(*FCaptured, id);
    return tip ? TCapturedPreviewGenerator::GetPreview(*tip, settings) : TPresetPreviewBitmap();
  });
}

TPresetPreviewBitmap TPresetPreview::GetPaperPreview(const QUuid& id, const TPreviewSettings& settings) {
  return Get({TBitmapCacheGroup::Paper, "paper", false, true}, id, settings, [&]() -> TPresetPreviewBitmap {
    // The paper as stored, without its adjustments.
    const auto item = std::dynamic_pointer_cast<TPaperItem>(FPaper->GetItem(id));
    const auto data = item ? item->GetRawData() : nullptr;
    return data ? TPaperPreviewGenerator::GetPreview(*data, settings) : TPresetPreviewBitmap();
  });
}

TPresetPreviewBitmap TPresetPreview::GetImagestampPreview(const QUuid& id, const TPreviewSettings& settings) {
  return Get({TBitmapCacheGroup::Imagestamp, "imagestamp", true, true}, id, settings,
             [&]() -> TPresetPreviewBitmap {
               const auto stamp = DataOf(*FImagestamp, id);
               return stamp ? TImagestampPreviewGenerator::GetPreview(*stamp, settings) : TPresetPreviewBitmap();
             });
}

TPresetPreviewBitmap TPresetPreview::GetGradientPreview(const QUuid& id, const TPreviewSettings& settings) {
  const bool cached = !settings.Flags.Contains(TPreviewFlag::NoCache);
  return Get({TBitmapCacheGroup::GradientIcon, "gradient", true, cached}, id, settings,
             [&]() -> TPresetPreviewBitmap {
               const std::shared_ptr<IGradientItem> item = FGradient->GetItem(id);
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
  const auto paper = std::dynamic_pointer_cast<TPaperItem>(FPaper->GetItem(paperID));
  const auto adjusted = paper ? paper->GetData() : nullptr;
  return adjusted ? TPaperPreviewGenerator::GetPreview(*adjusted, settings) : TPresetPreviewBitmap();
}

void RegisterPresetPreviewTypes() {
  TTypesRegistry::Add<IPresetPreview, TPresetPreview>().AsSingleton();
  TTypesRegistry::Add(typeid(IPresetPreviewGenerator), typeid(TPresetPreview), {}, [](TContainer& container) {
    const auto preview = std::dynamic_pointer_cast<TPresetPreview>(container.Resolve<IPresetPreview>());
    return std::shared_ptr<void>(std::static_pointer_cast<IPresetPreviewGenerator>(preview));
  }).AsSingleton();
}
