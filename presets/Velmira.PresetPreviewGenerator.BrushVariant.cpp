/*
 * Paints a brush variant into a picture, either the engine's mask of its tip mixed over the fill
 * or a sine stroke run through the engine. Both paths fill their engine settings through
 * PaintSettings and then cap the brush size to the picture. The stroke path lays stripes in its
 * document where the brush method calls for them, sends the points through start, continue and
 * stop, and renders the document over a checkerboard written beforehand. The decoded clone picture
 * and the last checkerboard are kept between calls, each behind its own lock.
 */
#include "presets/Velmira.PresetPreviewGenerator.BrushVariant.h"

#include "core/Core.Common.h"
#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.Renderer.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "paintcore/Core.PaintCore.BrushData.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "presets/Velmira.PresetPreviewGenerator.Pixels.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

// These numbers are compared with General_BrushMethod and count only where the brush type has the
// Method feature, which NeedsCloneSource and HasStripes both check.
constexpr TPaintCoreMethod BrushVariantSmearMethod = 4;
constexpr TPaintCoreMethod BrushVariantCloneMethod = 5;
constexpr TPaintCoreMethod BrushVariantWarpingMethod = 7;
constexpr TPaintCoreMethod BrushVariantOtherMethod = 8;
// "Add Grain Other" only adds the paper's grain: stripes would not show what it does.
constexpr TPaintCoreCategory BrushVariantAddGrainCategory = 4;
// Stripes lie this many pixels apart.
constexpr int32_t BrushVariantStripeStep = 6;

// The lowest byte is blue and the top byte is dropped: 0xFF3366CC gives blue 0xCC, green 0x66 and
// red 0x33.
TColorRGB8 RGBOf(uint32_t color) { return {uint8_t(color), uint8_t(color >> 8), uint8_t(color >> 16)}; }

// The colour's opposite, so that methods that paint the second colour show it; a middle grey
// would be its own opposite and becomes white.
uint8_t Opposite(uint8_t value) { return value == 128 ? 255 : uint8_t(255 - value); }

// The picture of a 4-byte BGRA bitmap as a preview.
TPresetPreviewBitmap BitmapToPreview(const TZTKBitmap& bitmap) {
  TPresetPreviewBitmap preview = PreviewFilled(bitmap.Width(), bitmap.Height(), 0);
  std::vector<uint8_t> bytes(preview.Pixels.size() * 4);
  // The corners are inclusive, hence the minus one, and the last argument is the length of a row
  // in bytes.
  bitmap.TileManager()->ReadTileData(0, 0, preview.Width - 1, preview.Height - 1, bytes.data(), preview.Width * 4);
  for (size_t n = 0; n < preview.Pixels.size(); ++n) {
    uint32_t pixel;
    // Copied rather than cast, since a byte vector's data may not be read through a uint32_t
    // pointer.
    std::memcpy(&pixel, bytes.data() + n * 4, 4);
    preview.Pixels[n] = pixel;
  }
  return preview;
}

// The checkerboard laid under the rendered stroke, opaque.
void FillCheckerboard(TZTKBitmap& bitmap, const TPreviewCheckerboard& checkerboard) {
  const int32_t width = bitmap.Width(), height = bitmap.Height();
  std::vector<uint8_t> bytes(size_t(width) * size_t(height) * 4);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      // Squares are 1 << Shift pixels wide and take the first colour where column and row numbers
      // add up to an even number. With Shift 2, (3, 0) is in square 0 + 0 and gets First, (4, 0)
      // is in 1 + 0 and gets Second, (4, 4) is in 1 + 1 and gets First again.
      const bool first = checkerboard.Shift <= 0 || (((x >> checkerboard.Shift) + (y >> checkerboard.Shift)) & 1) == 0;
      const TColorRGB8 c = first ? checkerboard.First : checkerboard.Second;
      uint8_t* p = bytes.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
      p[0] = c.B;
      p[1] = c.G;
      p[2] = c.R;
      p[3] = 255;
    }
  bitmap.TileManager()->WriteTileData(0, 0, width - 1, height - 1, bytes.data(), width * 4);
}

// Full-height lines one pixel wide at every stripe step, in colour, in the layer's own format
// (a document keeps its layers at its own channel depth).
void PaintStripes(TZTKBitmap& layer, TColorRGB8 color) {
  // An empty layer has no last row: the write below would end at row -1 with no data behind it.
  const int32_t height = layer.Height();
  if (height <= 0)
    return;
  std::vector<uint8_t> column;
  int32_t stride = 0;
  if (layer.ColorFormat() == TZTKColorFormat::RGBA16) {
    // In the 16-bit format full opacity is 32768, not 65535; the table brings the 8-bit channels
    // to the same scale.
    const TColorRGBA16 pixel{Channel8To16[color.B], Channel8To16[color.G], Channel8To16[color.R], 32768};
    stride = int32_t(sizeof(pixel));
    for (int32_t y = 0; y < height; ++y)
      column.insert(column.end(), reinterpret_cast<const uint8_t*>(&pixel),
                    reinterpret_cast<const uint8_t*>(&pixel) + sizeof(pixel));
  } else if (layer.ColorFormat() == TZTKColorFormat::RGBA8) {
    stride = 4;
    for (int32_t y = 0; y < height; ++y)
      column.insert(column.end(), {color.B, color.G, color.R, 255});
  } else {
    // Layers of any other format stay as they are, since the column's bytes would not fit their
    // pixels.
    return;
  }
  // The first line is at column 6, not 0: a layer 20 pixels wide gets lines at 6, 12 and 18, one
  // of 6 pixels or fewer gets none. Each write is a block one pixel wide, so the stride is the
  // size of a single pixel.
  for (int32_t x = BrushVariantStripeStep; x < layer.Width(); x += BrushVariantStripeStep)
    layer.TileManager()->WriteTileData(x, 0, x, height - 1, column.data(), stride);
}

} // namespace

// The parameters are moved from, so the later initialisers must read the members. That works
// because FPresets and FPreferences are declared before FPaintPreset and FCheckerboard; reordering
// the fields in the class would break it. The checkerboard read here is what other threads get
// until the main thread first asks for one.
TBrushVariantPreviewGenerator::TBrushVariantPreviewGenerator(std::shared_ptr<TPaintCore> paintCore,
                                                             std::shared_ptr<IPaintPresets> presets,
                                                             std::shared_ptr<IPreferences> preferences,
                                                             std::shared_ptr<IPreviewImaging> imaging)
    : FPaintCore(std::move(paintCore)), FPresets(std::move(presets)), FPreferences(std::move(preferences)),
      FImaging(std::move(imaging)), FPaintPreset(FPresets), FCheckerboard(TPreviewCheckerboard::FromPreferences(FPreferences.get())) {}

TPreviewCheckerboard TBrushVariantPreviewGenerator::Checkerboard() {
  // The lock covers both the refresh and the copy handed back, so a thread cannot copy the colours
  // while the main thread replaces them. Off the main thread the answer is the last one read, and
  // a changed preference shows there only after a call on the main thread.
  std::lock_guard lock(FCheckerboardLock);
  if (TMainThread::IsMainThread())
    FCheckerboard = TPreviewCheckerboard::FromPreferences(FPreferences.get());
  return FCheckerboard;
}

// A null variant only skips the log line here; both paths below answer it with an empty picture.
TPresetPreviewBitmap TBrushVariantPreviewGenerator::GetPreview(const std::shared_ptr<IBrushVariant>& variant,
                                                               const TPreviewSettings& settings) {
  if (variant)
    TLog<TBrushVariantPreviewGenerator>::Info(QStringLiteral("Generate brush variant preview for %1")
                                                  .arg(variant->GetID().toString(QUuid::WithBraces).toUpper()));
  return settings.Flags.Contains(TPreviewFlag::Stroke) ? GetStrokePreview(variant, settings)
                                                       : GetTipPreview(variant, settings);
}

// The resource is read and decoded once, but each call builds a new document from the kept pixels,
// so no two strokes share a clone document.
std::shared_ptr<TDocumentData> TBrushVariantPreviewGenerator::CloneSourceDocument() {
  TPresetPreviewBitmap picture;
  {
    std::lock_guard lock(FClonePictureLock);
    if (!FClonePictureRead && FImaging) {
      QFile file(QString::fromLatin1(ClonePreviewResource));
      if (file.open(QIODevice::ReadOnly))
        FClonePicture = FImaging->Decode(file.readAll());
      // Set even when the file did not open or decode, so a failure is remembered and not tried
      // again for each stroke. Without an imaging service the flag stays false.
      FClonePictureRead = true;
    }
    // The copy lets the document be built after the lock is released.
    picture = FClonePicture;
  }
  if (picture.IsEmpty())
    return nullptr;
  auto document = std::make_shared<TDocumentData>(QString(), picture.Width, picture.Height, 72, TZTKColorMode::RGB8,
                                                  QString(), 1, false, QString());
  if (!document->Layer().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {}))
    return nullptr;
  // The background's pixels are blue, green and red, the first three bytes of each picture pixel.
  TZTKBitmap& background = document->Layer().Active()->Pixel();
  const int32_t bpp = background.Bpp();
  // Starting at 255 leaves any byte after the first three of a pixel at full value; the loop below
  // overwrites only those three.
  std::vector<uint8_t> row(size_t(picture.Width) * size_t(bpp), 255);
  for (int32_t y = 0; y < picture.Height; ++y) {
    for (int32_t x = 0; x < picture.Width; ++x) {
      const uint32_t pixel = picture.Pixels[size_t(y) * size_t(picture.Width) + size_t(x)];
      uint8_t* target = row.data() + size_t(x) * size_t(bpp);
      target[0] = uint8_t(pixel);
      target[1] = uint8_t(pixel >> 8);
      target[2] = uint8_t(pixel >> 16);
    }
    // Top and bottom are the same row, so the one buffer is written and reused line by line.
    background.TileManager()->WriteTileData(0, y, picture.Width - 1, y, row.data(), picture.Width * bpp);
  }
  return document;
}

// Color_Clone decides on its own, whatever the method. Otherwise the clone method number counts
// only if the engine knows the brush type and that type has the Method feature; an unknown type
// needs no source.
bool TBrushVariantPreviewGenerator::NeedsCloneSource(const TPaintCoreBrushSettings& settings) const {
  if (settings.Color_Clone)
    return true;
  if (settings.General_BrushMethod != BrushVariantCloneMethod)
    return false;
  const TPaintCoreBrushType* type = FPaintCore->BrushOperators().GetType(settings.General_BrushType);
  return type && type->Features().Contains(TPaintCoreFeature::Method);
}

bool TBrushVariantPreviewGenerator::HasStripes(const TPaintCoreBrushSettings& settings) const {
  const TPaintCoreBrushType* type = FPaintCore->BrushOperators().GetType(settings.General_BrushType);
  if (!type || !type->Features().Contains(TPaintCoreFeature::Method))
    return false;
  // Smearing and warping always get stripes; method 8 gets them in every category but 4, the grain
  // one.
  switch (settings.General_BrushMethod) {
  case BrushVariantSmearMethod:
  case BrushVariantWarpingMethod:
    return true;
  case BrushVariantOtherMethod:
    return settings.General_BrushCategory != BrushVariantAddGrainCategory;
  default:
    return false;
  }
}

// Gathers what both kinds of preview hand to the engine. The variant must not be null, which both
// callers check first. A null document means a tip: no stroke is painted, so the clone picture is
// not loaded.
TPaintCorePaintSettings TBrushVariantPreviewGenerator::PaintSettings(const std::shared_ptr<IBrushVariant>& variant,
                                                                     const TPreviewSettings& settings,
                                                                     TDocumentData* document) {
  TPaintCorePaintSettings paint = TPaintCorePaintSettings::Default();
  paint.Options = {TPaintCorePaintSettingsOption::ReleaseBrushData, TPaintCorePaintSettingsOption::ReleaseCapturedData,
                   TPaintCorePaintSettingsOption::ReleasePaperData,
                   TPaintCorePaintSettingsOption::ReleaseImagestampData};
  paint.Document = document;
  // Whether the stroke paints from the clone picture follows the variant that paints next.
  const auto brushes = FPresets ? FPresets->Brushes() : nullptr;
  const auto active = brushes ? brushes->GetVariant(brushes->GetActiveVariant()) : nullptr;
  // With no library or no active variant the engine's default settings decide about the clone
  // source.
  const TPaintCoreBrushSettings activeSettings = active ? active->GetSettings() : TPaintCoreBrushSettings::Default();
  if (document && NeedsCloneSource(activeSettings))
    paint.CloneDocument = CloneSourceDocument();
  // The option is set only for a clone document made here. When GetStrokePreview puts in its own
  // document instead, the option stays out.
  if (paint.CloneDocument)
    paint.Options.Include(TPaintCorePaintSettingsOption::ReleaseCloneDocument);
  const TColorRGB8 color = RGBOf(settings.Color);
  paint.ForegroundColor = color;
  // Each channel is turned on its own: blue 0, green 128, red 255 becomes 255, 255, 0.
  paint.BackgroundColor = {Opposite(color.B), Opposite(color.G), Opposite(color.R)};
  const bool defaults = settings.Flags.Contains(TPreviewFlag::Defaults);
  // The Defaults flag fixes only the paper and the image stamp; tip and brush settings come from
  // the variant either way.
  paint.PaperData = defaults ? FPaintPreset.GetPaperData(TPaintingToolPreset::DefaultPaperID)
                             : FPaintPreset.GetPaperData(true);
  paint.ImagestampData = defaults ? FPaintPreset.GetImagestampData(TPaintingToolPreset::DefaultImagestampID)
                                  : FPaintPreset.GetImagestampData(true);
  paint.ColorSetData = TPaintingToolPreset::EmptyColorSetData();
  // The variant's own tip, the default tip where it names none the library holds.
  paint.CapturedData = FPaintPreset.GetCapturedData(variant->GetPresets().CapturedId);
  paint.BrushSettings = variant->GetSettings();
  return paint;
}

TPresetPreviewBitmap TBrushVariantPreviewGenerator::GetTipPreview(const std::shared_ptr<IBrushVariant>& variant,
                                                                  const TPreviewSettings& settings) {
  const int32_t width = settings.Size.width(), height = settings.Size.height();
  // Eight pixels of margin must leave room for a tip of at least one pixel.
  if (!variant || std::min(width, height) < 9)
    return {};
  TPaintCorePaintSettings paint = PaintSettings(variant, settings, nullptr);
  // Four pixels stay free on each side: in a 40 × 30 picture a size of 100 becomes 22 and a size
  // of 10 stays. The check above keeps the limit at 1 or more.
  paint.BrushSettings.Size_Size = uint16_t(std::min<int32_t>(paint.BrushSettings.Size_Size, std::min(width, height) - 8));
  TPaintCoreBrushType* type = FPaintCore->BrushOperators().GetType(paint.BrushSettings.General_BrushType);
  if (!type)
    return {};
  std::shared_ptr<TPaintCoreBrushData> data;
  try {
    // An exception from the engine is logged and ends in an empty picture, so it does not reach
    // the caller.
    data = type->BuildBrushData(paint, true);
  } catch (const std::exception& error) {
    TLog<TBrushVariantPreviewGenerator>::Error(QString::fromUtf8(error.what()));
    return {};
  }
  // The format matters because the loop below reads two bytes for each mask pixel.
  if (!data || !data->IsValid(paint) || data->Mask().IsEmpty() || data->Mask().Format() != TZTKColorFormat::Gray16)
    return {};
  const TPaintCoreBuffer& mask = data->Mask();
  TPresetPreviewBitmap preview = PreviewFilled(width, height, settings.Fill);
  const int32_t drawnWidth = std::min(mask.Width(), width), drawnHeight = std::min(mask.Height(), height);
  // Centres the mask on each axis, cutting it evenly when it is larger than the picture. A mask 20
  // wide in a picture of 40 is drawn from target column 10 and source column 0; one 50 wide is
  // drawn from target column 0 and source column 5, 40 columns in all.
  const int32_t targetX = (width - drawnWidth) / 2, targetY = (height - drawnHeight) / 2;
  const int32_t sourceX = std::max(0, (mask.Width() - width) / 2), sourceY = std::max(0, (mask.Height() - height) / 2);
  for (int32_t y = 0; y < drawnHeight; ++y)
    for (int32_t x = 0; x < drawnWidth; ++x) {
      uint16_t sample;
      std::memcpy(&sample, mask.Pixel(sourceX + x, sourceY + y), 2);
      uint32_t& pixel = preview.Pixels[size_t(targetY + y) * size_t(width) + size_t(targetX + x)];
      // A sample of 32768 is full cover; larger ones are cut to it so that the table index stays
      // in range.
      pixel = PreviewMixPixel(pixel, settings.Color, Channel16To8[std::min<uint16_t>(sample, 32768)]);
    }
  return preview;
}

// One period of a sine, one point per column. At 400 × 120 with k = 6 there are 300 points from x
// = 66 to 365, swinging 20 pixels either way around y = 60. The length is three quarters of the
// width whatever k is; k sets only the left margin and the amplitude.
std::vector<TBrushPreviewStrokePoint> TBrushVariantPreviewGenerator::StrokePoints(int32_t width, int32_t height,
                                                                                  int32_t k) {
  const int32_t count = width - width / 4;
  std::vector<TBrushPreviewStrokePoint> points;
  if (count <= 0)
    return points;
  points.reserve(size_t(count));
  const int32_t amplitude = height / k;
  const int32_t x0 = width / k, y0 = height / 2;
  const float step = float(2.0 * std::numbers::pi / double(count));
  float angle = 0.0f;
  int32_t anchorIndex = -1, anchorOffset = -1;
  float direction = 0.0f;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t offset = RoundToInt32(double(std::sin(angle) * float(amplitude)));
    TBrushPreviewStrokePoint point;
    point.X = x0 + i;
    point.Y = y0 + offset;
    // Pressure climbs over the first 100 steps and falls to 0 at the last point: of 300 points,
    // number 100 has 1, number 199 still has 1 and number 299 has 0. The rise is tested first and
    // wins where the two ranges overlap.
    if (i <= 100)
      point.Pressure = float(i) / 100.0f;
    else if (i >= count - 101)
      point.Pressure = float(count - i - 1) / 100.0f;
    else
      point.Pressure = 1.0f;
    // Speed rises like pressure but falls only over the last 25 steps, so the stroke stays fast
    // for longer than it stays firm.
    if (i <= 100)
      point.Speed = float(i) / 100.0f;
    else if (i >= count - 26)
      point.Speed = float(count - i - 1) / 25.0f;
    else
      point.Speed = 1.0f;
    if (anchorIndex == -1 || anchorOffset == -1) {
      anchorIndex = i;
      anchorOffset = offset;
    } else {
      float degrees = 0.0f;
      // The direction is measured from the anchor, not from the previous point. When PointAngle
      // gives no angle, the last direction is kept and the anchor stays, so the next point is
      // measured over a longer distance.
      if (PointAngle({i - anchorIndex, offset - anchorOffset}, degrees)) {
        direction = degrees;
        anchorIndex = i;
        anchorOffset = offset;
      }
    }
    point.Direction = direction;
    points.push_back(point);
    angle += step;
  }
  return points;
}

TPresetPreviewBitmap TBrushVariantPreviewGenerator::GetStrokePreview(const std::shared_ptr<IBrushVariant>& variant,
                                                                     const TPreviewSettings& settings) {
  const int32_t width = settings.Size.width(), height = settings.Size.height();
  // One point would open a stroke that never ends.
  if (!variant || width < 2 || height < 1)
    return {};
  // The engine gets only a raw pointer to this document, so this shared pointer must live until
  // painting and rendering are over.
  auto document = std::make_shared<TDocumentData>(QString(), width, height, 96, TZTKColorMode::RGB8, QString(), 0,
                                                  false, QString());
  const uint32_t fill = settings.Fill;
  // The fill's top byte goes in as alpha, so a fill that is not opaque lets the checkerboard show
  // through.
  if (!document->Layer().NewPixel(QStringLiteral("Preview"), width, height, TZTKColorFormat::RGBA16,
                                  {uint8_t(fill), uint8_t(fill >> 8), uint8_t(fill >> 16), uint8_t(fill >> 24)}, 100,
                                  {}, TZTKBlendMode::Blend, false, -1))
    return {};
  TPaintCorePaintSettings paint = PaintSettings(variant, settings, document.get());
  // Without the clone picture the clone methods paint from the stroke's own picture.
  if (!paint.CloneDocument)
    paint.CloneDocument = document;
  // At most a third of the shorter side, and never 0: a size of 100 becomes 40 at 400 × 120, and a
  // picture 2 pixels high still gets a brush of 1.
  paint.BrushSettings.Size_Size =
      uint16_t(std::max(1, std::min({int32_t(paint.BrushSettings.Size_Size), width / 3, height / 3})));
  const TPreviewCheckerboard checkerboard = Checkerboard();
  // Must come before StartPainting, so that the stroke finds the stripes already on the layer.
  if (HasStripes(paint.BrushSettings))
    PaintStripes(document->Layer().Active()->Pixel(), checkerboard.First);

  const std::vector<TBrushPreviewStrokePoint> points = StrokePoints(width, height);
  if (points.size() >= 2) {
    const auto input = [](const TBrushPreviewStrokePoint& p) {
      return TPaintCorePaintInput::Create(TPaintCorePaintSpacing::Default, p.X, p.Y, p.Pressure, p.Direction, p.Speed);
    };
    // If the engine refuses the start, neither PaintTo nor StopPainting is called, and the picture
    // shows the layer without a stroke.
    if (FPaintCore->StartPainting(paint, input(points.front()))) {
      // The first point went to the start and the last is kept for the stop; with two points, as
      // at width 2, this loop does nothing.
      for (size_t i = 1; i + 1 < points.size(); ++i)
        FPaintCore->PaintTo(input(points[i]));
      FPaintCore->StopPainting(input(points.back()));
    }
  }
  // Gives up the clone picture before rendering; where the stroke's own document stood in, the
  // variable above still holds it.
  paint.CloneDocument.reset();

  TZTKBitmap rendered;
  rendered.SetSize(width, height, TZTKColorFormat::RGBA8);
  // Has to precede RenderTo, which draws the document over what the bitmap already holds.
  FillCheckerboard(rendered, checkerboard);
  TDocumentDataRenderer(*document).RenderTo(rendered, TRenderOptions::NoImpasto, 255);
  return BitmapToPreview(rendered);
}

void RegisterBrushVariantPreviewGeneratorTypes() {
  // One instance serves all callers, so they share the kept clone picture and checkerboard, and
  // the two locks matter.
  TTypesRegistry::Add<IBrushVariantPreviewGenerator, TBrushVariantPreviewGenerator>().AsSingleton();
}
