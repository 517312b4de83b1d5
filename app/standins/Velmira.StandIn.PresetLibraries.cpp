#include "app/standins/Velmira.StandIn.PresetLibraries.h"

#include "core/Core.TypesRegistry.h"
#include "presets/Velmira.PaperLibrary.Item.h"
#include "presets/Velmira.PresetPreviewGenerator.Gradient.h"

#include <algorithm>
#include <cmath>

namespace {

// Identities that stay the same from one start to the next, so that a session can name them.
const QUuid StandInPresetNamespace{0x3b0f6c2e, 0x8d41, 0x4a57, 0xb1, 0x9e, 0x62, 0x0c, 0x7d, 0x35, 0xe8, 0x14};

std::vector<TStandInPresetEntry> BuiltIns(const char* library, std::initializer_list<const char*> names) {
  std::vector<TStandInPresetEntry> items;
  for (const char* name : names) {
    const QString text = QString::fromLatin1(name);
    items.push_back({QUuid::createUuidV5(StandInPresetNamespace, QString::fromLatin1(library) + u'/' + text), text});
  }
  return items;
}

uint32_t Grey(uint8_t value) { return 0xFF000000u | uint32_t(value) << 16 | uint32_t(value) << 8 | value; }

// The two colours mixed by coverage (0 .. 1), channel by channel.
uint32_t Mix(uint32_t back, uint32_t front, double coverage) {
  uint32_t result = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const double b = double(back >> shift & 0xFF), f = double(front >> shift & 0xFF);
    result |= uint32_t(std::lround(b + (f - b) * coverage)) << shift;
  }
  return result;
}

// A picture of the settings' size, each pixel from pixel(x, y); empty for an empty size.
template <class TPixel>
TPresetPreviewBitmap Draw(const TPreviewSettings& settings, TPixel pixel) {
  TPresetPreviewBitmap bitmap;
  if (settings.Size.isEmpty())
    return bitmap;
  bitmap.Width = settings.Size.width();
  bitmap.Height = settings.Size.height();
  bitmap.Pixels.resize(size_t(bitmap.Width) * size_t(bitmap.Height));
  for (int32_t y = 0; y < bitmap.Height; ++y)
    for (int32_t x = 0; x < bitmap.Width; ++x)
      bitmap.Pixels[size_t(y) * size_t(bitmap.Width) + size_t(x)] = pixel(x, y);
  return bitmap;
}

// The data of an item the user added; null for a built-in item, whose data is empty.
template <class TLibrary>
std::shared_ptr<const typename TLibrary::TData> UserData(TLibrary& library, const QUuid& id) {
  const auto item = library.GetItem(id);
  const auto data = item ? item->GetData() : nullptr;
  return data && !data->IsEmpty() ? data : nullptr;
}

// A grey buffer's value at a pixel, repeated past its edges.
uint8_t TiledGrey(const TPaintCoreBuffer& grey, int32_t x, int32_t y) {
  const int32_t w = grey.Width(), h = grey.Height();
  return *grey.Pixel(((x % w) + w) % w, ((y % h) + h) % h);
}

} // namespace

// ============================================================================================
// Libraries
// ============================================================================================

TStandInCapturedLibrary::TStandInCapturedLibrary(std::shared_ptr<IMessenger> messenger)
    : TStandInPresetItemsLibrary(std::move(messenger), QStringLiteral("Captured"),
                                 PresetIdFromText(QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E7B837B0C}")),
                                 BuiltIns("Captured", {"Soft Round", "Square", "Diamond", "Ring"}),
                                 TZTKColorFormat::Gray8) {}


// ============================================================================================
// Previews
// ============================================================================================

TStandInPresetPreview::TStandInPresetPreview(std::shared_ptr<IPaperLibrary> paper,
                                             std::shared_ptr<ICapturedLibrary> captured,
                                             std::shared_ptr<IImagestampLibrary> imagestamp,
                                             std::shared_ptr<IGradientLibrary> gradient)
    : FPaper(std::move(paper)), FCaptured(std::move(captured)), FImagestamp(std::move(imagestamp)),
      FGradient(std::move(gradient)) {}

TPresetPreviewBitmap TStandInPresetPreview::GetCapturedPreview(const QUuid& id, const TPreviewSettings& settings) {
  const std::shared_ptr<ICapturedItem> item = FCaptured->GetItem(id);
  const std::shared_ptr<const TPaintCoreBuffer> tip = item ? item->GetData() : nullptr;
  if (!tip || tip->IsEmpty() || tip->Format() != TZTKColorFormat::Gray8)
    return {};
  // The tip fitted into the picture and centred, its grey the cover of the paint (255 full).
  const double w = settings.Size.width(), h = settings.Size.height();
  const double scale = std::min(w / tip->Width(), h / tip->Height());
  const double left = (w - tip->Width() * scale) / 2, top = (h - tip->Height() * scale) / 2;
  return Draw(settings, [&](int32_t x, int32_t y) {
    const int32_t u = int32_t(std::floor((x + 0.5 - left) / scale)), v = int32_t(std::floor((y + 0.5 - top) / scale));
    if (u < 0 || v < 0 || u >= tip->Width() || v >= tip->Height())
      return settings.Fill;
    return Mix(settings.Fill, settings.Color, *tip->Pixel(u, v) / 255.0);
  });
}

TPresetPreviewBitmap TStandInPresetPreview::GetPaperPreview(const QUuid& id, const TPreviewSettings& settings) {
  // The paper as stored, without its adjustments.
  const auto paper = std::dynamic_pointer_cast<TPaperItem>(FPaper->GetItem(id));
  const std::shared_ptr<const TPaintCoreBuffer> data = paper ? paper->GetRawData() : nullptr;
  if (!data || data->IsEmpty())
    return {};
  return Draw(settings, [&](int32_t x, int32_t y) { return Grey(TiledGrey(*data, x, y)); });
}

TPresetPreviewBitmap TStandInPresetPreview::GetImagestampPreview(const QUuid& id, const TPreviewSettings& settings) {
  // Three of the stamp's segments along the diagonal, its own pictures over the fill.
  const std::shared_ptr<const TPaintCoreImagestamp> data = UserData(*FImagestamp, id);
  if (!data)
    return {};
  const double w = settings.Size.width(), h = settings.Size.height();
  return Draw(settings, [&](int32_t x, int32_t y) {
    const double u = (x + 0.5) / w * 3.0, v = (y + 0.5) / h * 3.0;
    const double cell = std::floor(u);
    if (std::floor(v) != cell)
      return settings.Fill;
    const TSize size = data->SegmentSize();
    const TPoint origin = data->GetSegmentOrigin(int32_t(cell) % std::max(data->SegmentCount(), 1));
    const int32_t px = std::min(int32_t((u - cell) * size.cx), size.cx - 1);
    const int32_t py = std::min(int32_t((v - cell) * size.cy), size.cy - 1);
    // The strip's pixels are red, green, blue, alpha.
    const uint8_t* pixel = data->Stamp().Pixel(origin.X + px, origin.Y + py);
    const uint32_t colour = 0xFF000000u | uint32_t(pixel[0]) << 16 | uint32_t(pixel[1]) << 8 | pixel[2];
    return Mix(settings.Fill, colour, pixel[3] / 255.0);
  });
}

TPresetPreviewBitmap TStandInPresetPreview::GetGradientPreview(const QUuid& id, const TPreviewSettings& settings) {
  const std::shared_ptr<IGradientItem> item = FGradient->GetItem(id);
  const std::shared_ptr<const TGradientData> gradient = item ? item->GetData() : nullptr;
  if (!gradient || settings.Size.isEmpty())
    return {};
  // The gradient as the library draws its icons, its BGRA bytes read as 0xAARRGGBB.
  const TPreviewSurface surface =
      TGradientPreviewGenerator::GetRenderedPreview(*gradient, settings, TPreviewCheckerboard());
  return Draw(settings, [&](int32_t x, int32_t y) {
    const uint8_t* pixel = surface.Pixel(x, y);
    return uint32_t(pixel[0]) | uint32_t(pixel[1]) << 8 | uint32_t(pixel[2]) << 16 | uint32_t(pixel[3]) << 24;
  });
}

TPresetPreviewBitmap TStandInPresetPreview::GetPreview(const QUuid& paperID, const TPreviewSettings& settings) {
  // The paper adjusted, scale included, by the library itself.
  const auto paper = std::dynamic_pointer_cast<TPaperItem>(FPaper->GetItem(paperID));
  const std::shared_ptr<const TPaintCoreBuffer> adjusted = paper ? paper->GetData() : nullptr;
  if (!adjusted || adjusted->IsEmpty())
    return {};
  return Draw(settings, [&](int32_t x, int32_t y) { return Grey(TiledGrey(*adjusted, x, y)); });
}

void RegisterStandInPresetLibrariesTypes() {
  TTypesRegistry::Add<IPresetPreview, TStandInPresetPreview>().AsSingleton();
  TTypesRegistry::Add(typeid(IPresetPreviewGenerator), typeid(TStandInPresetPreview), {}, [](TContainer& container) {
    const auto preview = std::dynamic_pointer_cast<TStandInPresetPreview>(container.Resolve<IPresetPreview>());
    return std::shared_ptr<void>(std::static_pointer_cast<IPresetPreviewGenerator>(preview));
  }).AsSingleton();
}
