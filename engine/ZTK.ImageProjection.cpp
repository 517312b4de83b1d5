#include "engine/ZTK.ImageProjection.h"

#include "engine/base/ZTK.Rounding.h"
#include "engine/composite/ZTK.Buffer.h"
#include "engine/tiles/ZTK.TileGuards.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.BitmapLayer.h"
#include "engine/ZTK.Document.h"
#include "engine/ZTK.PixelsLock.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/composite/ZTK.Composite.h"

namespace {

using F = TZTKColorFormat;

bool IsSixteenBit(F format) {
  return format == F::Gray16 || format == F::RGB16 || format == F::RGBA16 || format == F::Impasto16;
}

// Fills a buffer with the flat relief of no paint: X = Y = the middle slope, M = 0. An RGBA8
// buffer holds relief as the Impasto8 routines write it there (B = X, G = Y, R = M, A = 0);
// a buffer of any other format, which no relief routine writes, is cleared.
void ClearToNeutralRelief(TZTKBuffer& buffer) {
  TZTKBufferHelper helper(buffer);
  TColorImp8 neutral8;
  TZTKImpasto::Reset(neutral8);
  switch (buffer.ColorFormat()) {
    case F::Impasto8:
      helper.Clear(neutral8);
      break;
    case F::Impasto16: {
      TColorImp16 neutral16;
      TZTKImpasto::Reset(neutral16);
      helper.Clear(neutral16);
      break;
    }
    case F::RGBA8:
      helper.Clear(TColorRGBA8{neutral8.X, neutral8.Y, neutral8.M, 0});
      break;
    default:
      helper.Clear();
      break;
  }
}

// The document rectangle of a level-0 tile.
TRect TileRect(TZTKTileManager& manager, pZTKTile tile) {
  int32_t x = 0, y = 0;
  manager.GetTileCoordinates(tile, x, y);
  return {x, y, x + tile->Width, y + tile->Height};
}

// Whether the bitmap's pixels over area (bitmap pixels) are only its transparent fill, blended
// normally: a tile that was never filled holds the fill, and an empty slot holds nothing.
bool OnlyTransparentFill(const TZTKBitmap& bitmap, const TRect& area) {
  const TZTKColorFormat format = bitmap.ColorFormat();
  if (bitmap.BlendMode() != TZTKBlendMode::Blend || (format != F::RGBA8 && format != F::RGBA16) ||
      bitmap.FillColor().A != 0) {
    return false;
  }
  TZTKTileManager& manager = *bitmap.TileManager();
  for (int32_t y = area.Top - area.Top % ZTKTileSize; y < area.Bottom; y += ZTKTileSize) {
    for (int32_t x = area.Left - area.Left % ZTKTileSize; x < area.Right; x += ZTKTileSize) {
      const TZTKTileHold hold(manager, manager.GetTileNum(x, y));
      const pZTKTile tile = hold.Tile();
      if (tile == nullptr) {
        continue;
      }
      TZTKSpinLockGuard guard(tile->Lock);
      if (tile->Has(TZTKTileFlag::Valid) || tile->Data != nullptr || tile->SwapIndex.SwapFile != 0) {
        return false;
      }
    }
  }
  return true;
}

// Whether painting the layer over rect leaves both buffers as they are: an unturned bitmap
// layer whose pixels there were never painted. Reading those tiles would give each its memory
// and fill it with transparent pixels, which for the empty layers of a large document is a
// layer's worth of memory and time each.
bool PaintsNothing(const TZTKCustomLayer& layer, const TZTKBuffer* buffer, const TZTKBuffer* impasto,
                   const TRect& rect) {
  const auto* bitmapLayer = dynamic_cast<const TZTKBitmapLayer*>(&layer);
  if (bitmapLayer == nullptr || bitmapLayer->ApplyTransformation()) {
    return false;
  }
  const TRect location = RoundRect(bitmapLayer->Location());
  const TRect area = IntersectRect(location, rect);
  if (area.IsEmpty()) {
    return true;
  }
  const TRect local{area.Left - location.Left, area.Top - location.Top, area.Right - location.Left,
                    area.Bottom - location.Top};
  const TZTKBitmap& pixels = bitmapLayer->Pixel();
  const TZTKBitmap& relief = bitmapLayer->Impasto();
  return (buffer == nullptr || pixels.Empty() || OnlyTransparentFill(pixels, local)) &&
         (impasto == nullptr || relief.Empty());
}

void PaintLayers(const TZTKDocument& document, TZTKBuffer* buffer, TZTKBuffer* impasto, const TRect& rect) {
  const TZTKLayerCollection& layers = document.Layers();
  for (int32_t i = 0; i < layers.Count(); ++i) {
    const TZTKCustomLayer* layer = layers.Items(i);
    if (layer->Visible() && !PaintsNothing(*layer, buffer, impasto, rect)) {
      layer->Paint(buffer, impasto, rect);
    }
  }
}

// Render routines, run on whichever thread validates the tile; they touch only their tile. A
// stroke may be painting the layers meanwhile: each render waits for the dab being written
// and holds the next one back until the tile is composed.

void RenderAuto(TZTKTileManager& manager, pZTKTile tile, void* userData) {
  const auto& data = *static_cast<const TZTKImageProjectionUserData*>(userData);
  const TZTKDocument& document = *data.Document;
  const auto layers = TZTKPixelsLock::Read();
  TZTKBuffer pixels(tile->Width, tile->Height, data.Format, tile->Data);
  TZTKBufferHelper(pixels).Clear();
  std::unique_ptr<TZTKBuffer> relief;
  if (document.HasImpasto() && document.Impasto().Visible()) {
    relief = std::make_unique<TZTKBuffer>();
    relief->SetSize(tile->Width, tile->Height, data.Is16BitMode ? F::Impasto16 : F::Impasto8);
    ClearToNeutralRelief(*relief);
  }
  PaintLayers(document, &pixels, relief.get(), TileRect(manager, tile));
  if (relief && !relief->Empty()) {
    // Lights the whole tile by the stacked relief in one run.
    LineCombineTable[CompositeIndex(relief->ColorFormat(), pixels.ColorFormat(), TZTKBlendMode::Merge)](
        relief->Bits(), pixels.Bits(), uint32_t(tile->Width) * tile->Height, 0, &document.Impasto());
  }
}

void RenderPixels(TZTKTileManager& manager, pZTKTile tile, void* userData) {
  const auto& data = *static_cast<const TZTKImageProjectionUserData*>(userData);
  const auto layers = TZTKPixelsLock::Read();
  TZTKBuffer pixels(tile->Width, tile->Height, data.Format, tile->Data);
  TZTKBufferHelper(pixels).Clear();
  PaintLayers(*data.Document, &pixels, nullptr, TileRect(manager, tile));
}

void RenderImpasto(TZTKTileManager& manager, pZTKTile tile, void* userData) {
  const auto& data = *static_cast<const TZTKImageProjectionUserData*>(userData);
  const auto layers = TZTKPixelsLock::Read();
  TZTKBuffer relief(tile->Width, tile->Height, data.Format, tile->Data);
  ClearToNeutralRelief(relief);
  PaintLayers(*data.Document, nullptr, &relief, TileRect(manager, tile));
}

}  // namespace

TZTKImageProjection::TZTKImageProjection(TZTKDocument* document, TZTKColorFormat format,
                                         TZTKTilePyramidQuality quality)
    : FUserData{document, format, quality, IsSixteenBit(format)},
      FTopLevelWidth(document->Width()),
      FTopLevelHeight(document->Height()) {}

TZTKImageProjection::TZTKImageProjection(TZTKDocument* document, TZTKImageProjection& projection)
    : TZTKImageProjection(document, projection.FUserData.Format, projection.FUserData.Quality) {
  if (!projection.FPyramid) {
    return;
  }
  TZTKTilePyramid& source = *projection.FPyramid;
  FPyramid = std::make_unique<TZTKTilePyramid>(FUserData.Format, document->Width(), document->Height(),
                                               FUserData.Quality);
  UpdateValidation();
  // Tiles are shared only between levels of the same grid.
  if (source.Width() != FPyramid->Width() || source.Height() != FPyramid->Height()) {
    return;
  }
  const int32_t top = source.Levels();
  FPyramid->TileManager(top, {});
  const TZTKTilePyramidData from = source.TileManagers();
  const TZTKTilePyramidData to = FPyramid->TileManagers();
  for (int32_t level = 0; level < top; ++level) {
    TZTKTileManager& target = *to[std::size_t(level)];
    target.MapTiles(*from[std::size_t(level)], 0, 0, target.Width(), target.Height(), true);
  }
}

TZTKImageProjection::~TZTKImageProjection() = default;

TRect TZTKImageProjection::DocumentRect() const {
  return {0, 0, FUserData.Document->Width(), FUserData.Document->Height()};
}

void TZTKImageProjection::Update() {
  bool created = false;
  {
    TZTKObjectLock lock(*this);
    const TZTKDocument& document = *FUserData.Document;
    if (!FPyramid || FPyramid->Width() != document.Width() || FPyramid->Height() != document.Height()) {
      FPyramid.reset();
      FPyramid = std::make_unique<TZTKTilePyramid>(FUserData.Format, document.Width(), document.Height(),
                                                   FUserData.Quality);
      UpdateValidation();
      created = true;
    }
  }
  if (created && OnUpdate) {
    OnUpdate(*this);
  }
}

void TZTKImageProjection::UpdateValidation() {
  if (!FPyramid) {
    return;
  }
  TZTKTileManagerOnValidateTile render = &RenderAuto;
  if (FMode == TZTKImageProjectionMode::PixelDataOnly) {
    render = &RenderPixels;
  } else if (FMode == TZTKImageProjectionMode::ImpastoDataOnly) {
    render = &RenderImpasto;
  }
  FPyramid->UpdateTopLevelValidation(std::move(render), &FUserData);
}

void TZTKImageProjection::SetMode(TZTKImageProjectionMode value) {
  if (value != FMode) {
    FMode = value;
    UpdateValidation();
  }
}

int32_t TZTKImageProjection::LevelFor(double scale) const {
  if (scale >= 1 || !FUseLevels) {
    return 0;
  }
  return TZTKTilePyramid::OptimalLevel(FUserData.Document->Width(), FUserData.Document->Height(), scale);
}

std::shared_ptr<TZTKTileManager> TZTKImageProjection::TileManager(double scale, TZTKTilePyramidOptions options,
                                                                  bool& isPremult) {
  Update();
  return FPyramid->TileManager(LevelFor(scale), options, isPremult);
}

std::shared_ptr<TZTKTileManager> TZTKImageProjection::TileManager(double scale, TZTKTilePyramidOptions options) {
  bool isPremult = false;
  return TileManager(scale, options, isPremult);
}

std::shared_ptr<TZTKTileManager> TZTKImageProjection::TopLevelTileManager(TZTKTilePyramidOptions options) {
  Update();
  return FPyramid->TileManager(0, options);
}

void TZTKImageProjection::Invalidate(const TRect& documentRect) {
  if (!FPyramid) {
    return;
  }
  Update();
  const TRect r = IntersectRect(documentRect, DocumentRect());
  FPyramid->Invalidate(&FUserData, r.Left, r.Top, r.Width(), r.Height());
}

bool TZTKImageProjection::Validate(double scale, const TRect& documentRect) {
  Update();
  const TRect r = IntersectRect(documentRect, DocumentRect());
  return FPyramid->Validate(LevelFor(scale), &FUserData, r.Left, r.Top, r.Width(), r.Height());
}

bool TZTKImageProjection::Rebuild(const TRect& invalidRect, const TRect& rebuildRect) {
  return Rebuild(FUserData, invalidRect, rebuildRect);
}

bool TZTKImageProjection::Rebuild(TZTKImageProjectionUserData& userData, const TRect& invalidRect,
                                  const TRect& rebuildRect) {
  Update();
  const TZTKDocument& document = *userData.Document;
  if (FPyramid->Width() != document.Width() || FPyramid->Height() != document.Height()) {
    throw EZTKInvalidOperation("UserData is not the same as Pyramid data");
  }
  const TRect invalid = IntersectRect(invalidRect, {0, 0, document.Width(), document.Height()});
  const TRect rebuild = IntersectRect(invalid, rebuildRect);
  return FPyramid->Rebuild(&userData, invalid.Left, invalid.Top, invalid.Width(), invalid.Height(), rebuild.Left,
                           rebuild.Top, rebuild.Width(), rebuild.Height());
}
