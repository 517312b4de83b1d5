/*
 * Turns a preset into a 32-bit preview bitmap by picking the GetPreview overload for its type.
 * Captured brushes, image stamps and custom shapes share one path: check the item, log it, fetch
 * its data, pass that to a static generator. Papers, gradients and brush categories and variants
 * take their own routes, because they choose between two sources or rely on a service handed to
 * the constructor. A missing item, service or data ends in an empty bitmap, not an exception
 * raised here. The only state is the set of constructor pointers, which are const and so stay the
 * same for the object's life.
 */
#include "presets/Velmira.PresetPreviewGenerator.h"

#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.PreviewImaging.h"
#include "core/contracts/Velmira.Interfaces.StandardResources.h"
#include "document/vector/Core.Vector.Figure.h"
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

// The id is printed in braces and upper case, so a log search for a preset must use that spelling.
void LogGenerating(const char* what, const QUuid& id) {
  TLog<TPresetPreviewGenerator>::Info(QStringLiteral("%1 %2").arg(QLatin1String(what), id.toString(QUuid::WithBraces).toUpper()));
}

// The item's data drawn by draw, the drawing logged; none without item or data.
template <class TItem, class TDraw>
TPresetPreviewBitmap DrawItemData(const char* what, const std::shared_ptr<TItem>& item, TDraw draw) {
  // Needed before the log line, which already dereferences the item for its id.
  if (!item)
    return {};
  // Logged before the data is fetched, so an entry shows that a drawing was asked for, not that a
  // picture came out.
  LogGenerating(what, item->Id());
  // The local keeps the data alive while draw works on the reference; draw must not hold on to
  // that reference after it returns.
  const auto data = item->GetData();
  return data ? draw(*data) : TPresetPreviewBitmap();
}

// A surface of BGRA bytes as a preview bitmap.
TPresetPreviewBitmap SurfaceToPreview(const TPreviewSurface& surface) {
  // The loops below run over the bitmap's own sides, not the surface's: a surface with a side of 0
  // or less gives a 0 × 0 bitmap, and no pixel is read.
  TPresetPreviewBitmap bitmap = PreviewFilled(surface.Width, surface.Height, 0);
  for (int32_t y = 0; y < bitmap.Height; ++y)
    for (int32_t x = 0; x < bitmap.Width; ++x) {
      const uint8_t* pixel = surface.Pixel(x, y);
      // Built by shifts, so the result does not depend on the machine's byte order. Bytes 10 20 30
      // 80 (hex, blue first) become 0x80302010, with alpha in the top byte.
      bitmap.Pixels[size_t(y) * size_t(bitmap.Width) + size_t(x)] =
          uint32_t(pixel[0]) | uint32_t(pixel[1]) << 8 | uint32_t(pixel[2]) << 16 | uint32_t(pixel[3]) << 24;
    }
  return bitmap;
}

// The stored icon of a gradient, its three bytes blue, green and red.
TPresetPreviewBitmap IconToPreview(const TPaintCoreBuffer& icon) {
  // Three bytes are read from each pixel below, so a buffer with fewer per pixel is turned away
  // here.
  if (icon.IsEmpty() || icon.Bpp() < 3)
    return {};
  TPresetPreviewBitmap bitmap = PreviewFilled(icon.Width(), icon.Height(), 0);
  for (int32_t y = 0; y < bitmap.Height; ++y)
    for (int32_t x = 0; x < bitmap.Width; ++x) {
      const uint8_t* pixel = icon.Pixel(x, y);
      // A fourth byte, if the icon has one, is ignored and the pixel is made opaque: bytes 10 20
      // 30 (hex) become 0xFF302010.
      bitmap.Pixels[size_t(y) * size_t(bitmap.Width) + size_t(x)] =
          0xFF000000u | uint32_t(pixel[0]) | uint32_t(pixel[1]) << 8 | uint32_t(pixel[2]) << 16;
    }
  return bitmap;
}

} // namespace

// Null pointers are accepted and kept; each overload tests the one it needs, apart from the
// preferences, which are handed on as a raw pointer that may be null.
TPresetPreviewGenerator::TPresetPreviewGenerator(std::shared_ptr<IPaperLibrary> paper,
                                                 std::shared_ptr<TBrushCategoryPreviewGenerator> categories,
                                                 std::shared_ptr<IBrushVariantPreviewGenerator> variants,
                                                 std::shared_ptr<IPreferences> preferences)
    : FPaper(std::move(paper)), FBrushCategory(std::move(categories)), FBrushVariant(std::move(variants)),
      FPreferences(std::move(preferences)) {}

// The category is drawn from its name alone, so the requested size and flags have no effect here.
TPresetPreviewBitmap TPresetPreviewGenerator::GetPreview(const std::shared_ptr<IBrushCategory>& category,
                                                         const TPreviewSettings&) {
  if (!category || !FBrushCategory)
    return {};
  LogGenerating("Generating brush category preview for", category->Id());
  return FBrushCategory->GetPreview(category->GetName());
}

TPresetPreviewBitmap TPresetPreviewGenerator::GetPreview(const std::shared_ptr<IBrushVariant>& variant,
                                                         const TPreviewSettings& settings) {
  // Either one missing gives an empty picture before anything is logged.
  if (!variant || !FBrushVariant)
    return {};
  LogGenerating("Generate brush variant preview for", variant->GetID());
  return FBrushVariant->GetPreview(variant, settings);
}

TPresetPreviewBitmap TPresetPreviewGenerator::GetPreview(const std::shared_ptr<ICapturedItem>& item,
                                                         const TPreviewSettings& settings) {
  return DrawItemData("Generating captured preview for", item,
                      [&](const TPaintCoreBuffer& tip) { return TCapturedPreviewGenerator::GetPreview(tip, settings); });
}

TPresetPreviewBitmap TPresetPreviewGenerator::GetPreview(const std::shared_ptr<IPaperItem>& item,
                                                         const TPreviewSettings& settings) {
  if (!item)
    return {};
  LogGenerating("Generating paper preview for", item->Id());
  // The library's own papers keep the texture as stored beside the adjusted one.
  const auto stored = std::dynamic_pointer_cast<TPaperItem>(item);
  // Another implementation of IPaperItem fails the cast and is drawn from GetData instead.
  const auto data = stored ? stored->GetRawData() : item->GetData();
  return data ? TPaperPreviewGenerator::GetPreview(*data, settings) : TPresetPreviewBitmap();
}

TPresetPreviewBitmap TPresetPreviewGenerator::GetPreview(const std::shared_ptr<IImagestampItem>& item,
                                                         const TPreviewSettings& settings) {
  return DrawItemData("Generating imagestamp preview for", item, [&](const TPaintCoreImagestamp& stamp) {
    return TImagestampPreviewGenerator::GetPreview(stamp, settings);
  });
}

TPresetPreviewBitmap TPresetPreviewGenerator::GetPreview(const std::shared_ptr<IGradientItem>& item,
                                                         const TPreviewSettings& settings) {
  if (!item)
    return {};
  LogGenerating("Generating gradient preview for", item->Id());
  // The stored icon is returned at its own size, whatever size was requested, and an empty one
  // stays empty, with no fall back to rendering. An item that is not a TGradientItem has no such
  // icon here and goes on to be rendered like a request without the flag.
  if (settings.Flags.Contains(TPreviewFlag::Icon))
    if (const auto file = std::dynamic_pointer_cast<TGradientItem>(item))
      return IconToPreview(file->GetPreview());
  const auto gradient = item->GetData();
  if (!gradient)
    return {};
  // The preferences only choose the checkerboard passed to the renderer. The rendered surface
  // keeps its alpha through the conversion, unlike the stored icon.
  return SurfaceToPreview(TGradientPreviewGenerator::GetRenderedPreview(
      *gradient, settings, TPreviewCheckerboard::FromPreferences(FPreferences.get())));
}

TPresetPreviewBitmap TPresetPreviewGenerator::GetPreview(const std::shared_ptr<ICustomShapeItem>& item,
                                                         const TPreviewSettings& settings) {
  return DrawItemData("Generating custom shape preview for", item, [&](const TVectorFigureGroup& shape) {
    return TCustomShapePreviewGenerator::GetPreview(shape, settings);
  });
}

TPresetPreviewBitmap TPresetPreviewGenerator::GetPreview(const QUuid& paperID, const TPreviewSettings& settings) {
  // The paper adjusted, scale included, by the library itself.
  const std::shared_ptr<IPaperItem> paper = FPaper ? FPaper->GetItem(paperID) : nullptr;
  // Both an unknown paper and a missing library arrive here as a null paper, so one test covers
  // them.
  const auto adjusted = paper ? paper->GetData() : nullptr;
  return adjusted ? TPaperPreviewGenerator::GetPreview(*adjusted, settings) : TPresetPreviewBitmap();
}

void RegisterPresetPreviewGeneratorTypes() {
  // Registered with a hand-written factory because most constructor arguments may be absent, and
  // the category generator has to be assembled from several parts first.
  TTypesRegistry::Add(typeid(IPresetPreviewGenerator), typeid(TPresetPreviewGenerator), {},
                      [](TContainer& container) {
                        // Gives null for a service that is not registered instead of resolving it.
                        // The type travels as a std::type_identity argument so that T is deduced;
                        // naming it explicitly on a generic lambda would need the operator()
                        // template syntax.
                        const auto optional = [&container]<class T>(std::type_identity<T>) -> std::shared_ptr<T> {
                          return container.HasService<T>() ? container.Resolve<T>() : nullptr;
                        };
                        // IPreviewImaging below is resolved without the optional check, so it has
                        // to be registered before the generator is first asked for.
                        const TBrushLibraryFolders folders = BrushLibraryFoldersOf(container);
                        const std::shared_ptr<IPresetPreviewGenerator> generator =
                            std::make_shared<TPresetPreviewGenerator>(
                                optional(std::type_identity<IPaperLibrary>()),
                                std::make_shared<TBrushCategoryPreviewGenerator>(
                                    optional(std::type_identity<IStandardResources>()),
                                    container.Resolve<IPreviewImaging>(), folders.Standard, folders.User),
                                optional(std::type_identity<IBrushVariantPreviewGenerator>()),
                                optional(std::type_identity<IPreferences>()));
                        // The pointer was converted to the interface type before being erased to
                        // void. A void pointer may only be cast back to the type it came from, so
                        // erasing a TPresetPreviewGenerator pointer directly would not be
                        // equivalent.
                        return std::shared_ptr<void>(generator);
                      })
      .AsSingleton();
}
