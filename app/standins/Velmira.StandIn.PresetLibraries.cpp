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

// The item's place in its library; -1 when the library does not hold it.
int32_t IndexIn(IPresetItemsLibrary& library, const QUuid& id) {
  if (id.isNull())
    return -1;
  const int32_t count = library.Count();
  for (int32_t i = 0; i < count; ++i)
    if (library.GetItemID(i) == id)
      return i;
  return -1;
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

// How much of a built-in shape covers a point given in −1 .. 1 of the shape's box.
double ShapeCoverage(int32_t shape, double u, double v) {
  const double r = std::sqrt(u * u + v * v);
  switch (shape % 4) {
  case 0: // A soft round tip.
    return std::clamp((1.0 - r) * 1.5, 0.0, 1.0);
  case 1: // A square.
    return std::max(std::abs(u), std::abs(v)) <= 0.7 ? 1.0 : 0.0;
  case 2: // A diamond.
    return std::abs(u) + std::abs(v) <= 0.9 ? 1.0 : 0.0;
  default: // A ring.
    return r >= 0.5 && r <= 0.85 ? 1.0 : 0.0;
  }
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

uint8_t StandInPaperValue(int32_t paper, int32_t x, int32_t y) {
  switch (paper % 4) {
  case 0: // A woven canvas.
    return uint8_t(128 + std::lround(80.0 * std::sin(x * 0.9) * std::sin(y * 0.9)));
  case 1: { // Grain.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ h >> 13) * 1274126177u;
    return uint8_t(h >> 24);
  }
  case 2: // Laid lines.
    return (x + y) % 6 < 3 ? 80 : 200;
  default: // A grid of dimples.
    return x % 5 == 0 || y % 5 == 0 ? 60 : 190;
  }
}

uint8_t StandInAdjustedPaperValue(uint8_t value, int32_t contrast, int32_t brightness, bool invert) {
  const double contrasted = (double(value) - 128.0) * (100.0 + std::clamp(contrast, -100, 100)) / 100.0 + 128.0;
  const double brightened = contrasted + 255.0 * std::clamp(brightness, -100, 100) / 100.0;
  const auto result = uint8_t(std::clamp(std::lround(brightened), 0L, 255L));
  return invert ? uint8_t(255 - result) : result;
}

// ============================================================================================
// Libraries
// ============================================================================================

TStandInPaperLibrary::TStandInPaperLibrary(std::shared_ptr<IMessenger> messenger)
    : TStandInPresetItemsLibrary(std::move(messenger), QStringLiteral("Paper"),
                                 PresetIdFromText(QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E8363F535}")),
                                 BuiltIns("Paper", {"Canvas", "Grain", "Laid", "Dimples"})) {
  for (const auto& item : TStandInPresetItemsLibrary::Items())
    FValues[item->Id()] = TPaperItemValues{};
}

QUuid TStandInPaperLibrary::AddItem(const QUuid& id, const QString& name, const TPaintCoreBuffer& data) {
  const QUuid added = TStandInPresetItemsLibrary::AddItem(id, name, data);
  if (!added.isNull()) {
    std::lock_guard lock(FValuesLock);
    FValues.try_emplace(added);
  }
  return added;
}

bool TStandInPaperLibrary::GetItemValues(const QUuid& id, TPaperItemValues& values) {
  std::lock_guard lock(FValuesLock);
  const auto found = FValues.find(id);
  if (found == FValues.end())
    return false;
  values = found->second;
  return true;
}

void TStandInPaperLibrary::AdjustActiveItem(float scale, int32_t contrast, int32_t brightness, bool invert) {
  const QUuid active = GetActiveItem();
  {
    std::lock_guard lock(FValuesLock);
    const auto found = FValues.find(active);
    if (found == FValues.end())
      return;
    const TPaperItemValues values{scale, int16_t(std::clamp(contrast, -32768, 32767)),
                                  int16_t(std::clamp(brightness, -32768, 32767)), invert};
    TPaperItemValues& stored = found->second;
    if (stored.Scale == values.Scale && stored.Contrast == values.Contrast && stored.Brightness == values.Brightness &&
        stored.Invert == values.Invert)
      return;
    stored = values;
  }
  SendItemChanged(active, TPresetItemChangedContent::Data);
}

TStandInCapturedLibrary::TStandInCapturedLibrary(std::shared_ptr<IMessenger> messenger)
    : TStandInPresetItemsLibrary(std::move(messenger), QStringLiteral("Captured"),
                                 PresetIdFromText(QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E7B837B0C}")),
                                 BuiltIns("Captured", {"Soft Round", "Square", "Diamond", "Ring"}),
                                 TZTKColorFormat::Gray8) {}

TStandInImagestampLibrary::TStandInImagestampLibrary(std::shared_ptr<IMessenger> messenger)
    : TStandInPresetItemsLibrary(std::move(messenger), QStringLiteral("Imagestamp"),
                                 PresetIdFromText(QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E229054E7}")),
                                 BuiltIns("Imagestamp", {"Dots", "Squares", "Diamonds", "Rings"})) {}

TStandInGradientLibrary::TStandInGradientLibrary(std::shared_ptr<IMessenger> messenger)
    : TStandInPresetItemsLibrary(std::move(messenger), QStringLiteral("Gradient"),
                                 PresetIdFromText(QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E3C203DE1}")),
                                 BuiltIns("Gradient", {"Black, White", "Red, Yellow", "Blue, Cyan", "Black, Transparent"})) {}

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
  const int32_t paper = IndexIn(*FPaper, id);
  if (paper < 0)
    return {};
  // The paper as stored: a paper of the paper library without its adjustments.
  const auto stored = std::dynamic_pointer_cast<TPaperItem>(FPaper->GetItem(id));
  if (const auto data = stored ? stored->GetRawData() : UserData(*FPaper, id); data && !data->IsEmpty())
    return Draw(settings, [&](int32_t x, int32_t y) { return Grey(TiledGrey(*data, x, y)); });
  return Draw(settings, [&](int32_t x, int32_t y) { return Grey(StandInPaperValue(paper, x, y)); });
}

TPresetPreviewBitmap TStandInPresetPreview::GetImagestampPreview(const QUuid& id, const TPreviewSettings& settings) {
  const int32_t stamp = IndexIn(*FImagestamp, id);
  if (stamp < 0)
    return {};
  // Three of the stamp's segments along the diagonal: a stored stamp's own pictures over the
  // fill, or a built-in item's shapes in the settings' colour.
  const std::shared_ptr<const TPaintCoreImagestamp> data = UserData(*FImagestamp, id);
  const double w = settings.Size.width(), h = settings.Size.height();
  return Draw(settings, [&](int32_t x, int32_t y) {
    const double u = (x + 0.5) / w * 3.0, v = (y + 0.5) / h * 3.0;
    const double cell = std::floor(u);
    if (std::floor(v) != cell)
      return settings.Fill;
    if (!data)
      return Mix(settings.Fill, settings.Color, ShapeCoverage(stamp, (u - cell) * 2.0 - 1.0, (v - cell) * 2.0 - 1.0));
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
  // A paper of the paper library is adjusted, scale included, by the library itself.
  if (const auto paper = std::dynamic_pointer_cast<TPaperItem>(FPaper->GetItem(paperID))) {
    const std::shared_ptr<const TPaintCoreBuffer> adjusted = paper->GetData();
    if (adjusted->IsEmpty())
      return {};
    return Draw(settings, [&](int32_t x, int32_t y) { return Grey(TiledGrey(*adjusted, x, y)); });
  }
  const int32_t paper = IndexIn(*FPaper, paperID);
  TPaperItemValues values;
  if (paper < 0 || !FPaper->GetItemValues(paperID, values))
    return {};
  const double scale = values.Scale > 0.01f ? double(values.Scale) : 0.01;
  const auto data = UserData(*FPaper, paperID);
  return Draw(settings, [&](int32_t x, int32_t y) {
    const int32_t px = int32_t(std::floor(x / scale)), py = int32_t(std::floor(y / scale));
    const uint8_t value = data ? TiledGrey(*data, px, py) : StandInPaperValue(paper, px, py);
    return Grey(StandInAdjustedPaperValue(value, values.Contrast, values.Brightness, values.Invert));
  });
}

void RegisterStandInPresetLibrariesTypes() {
  TTypesRegistry::Add<IPresetPreview, TStandInPresetPreview>().AsSingleton();
  TTypesRegistry::Add(typeid(IPresetPreviewGenerator), typeid(TStandInPresetPreview), {}, [](TContainer& container) {
    const auto preview = std::dynamic_pointer_cast<TStandInPresetPreview>(container.Resolve<IPresetPreview>());
    return std::shared_ptr<void>(std::static_pointer_cast<IPresetPreviewGenerator>(preview));
  }).AsSingleton();
}
