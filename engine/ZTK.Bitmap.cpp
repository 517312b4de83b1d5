#include "engine/ZTK.Bitmap.h"

#include "engine/composite/ZTK.ColorPixel.h"
#include "engine/base/ZTK.Logger.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/composite/ZTK.ColorConversion.h"

#include <mutex>

// The fill colour that a bitmap shares with the validation of its tile managers.
struct TZTKBitmapFill {
  std::mutex Lock;
  TColorRGBA16 Color{0, 0, 0, 0};

  TColorRGBA16 Get() {
    std::lock_guard guard(Lock);
    return Color;
  }
};

namespace {

// Sets every pixel of a tile that has no current pixels to the fill colour.
void FillTile(TZTKBitmapFill& fill, TZTKColorFormat format, const TZTKTile& tile) {
  if (tile.Data == nullptr) {
    return;
  }
  const TZTKPixel pixel = ConvertedPixelOf(fill.Get(), format);
  if (pixel.Size != 0) {
    FillPixels(tile.Data, tile.Size / std::size_t(pixel.Size), pixel);
  }
}

// Closes an update bracket and announces the change on every path.
class TChangeBracket {
public:
  explicit TChangeBracket(TZTKCustomMap& map) : FMap(map) { FMap.BeginUpdate(); }
  ~TChangeBracket() {
    FMap.EndUpdate();
    FMap.Changed();
  }
  TChangeBracket(const TChangeBracket&) = delete;
  TChangeBracket& operator=(const TChangeBracket&) = delete;

private:
  TZTKCustomMap& FMap;
};

// While an assignment runs on this thread, the bitmap whose tiles the new manager shares.
thread_local const TZTKBitmap* SharingSource = nullptr;

class TSharingScope {
public:
  explicit TSharingScope(const TZTKBitmap& source) { SharingSource = &source; }
  ~TSharingScope() { SharingSource = nullptr; }
  TSharingScope(const TSharingScope&) = delete;
  TSharingScope& operator=(const TSharingScope&) = delete;
};

// A manager that shares source's slot table, so that the copy costs no reference per tile
// until either side changes. A tile of source whose pixels are not current is filled through
// source first. Null when a slot of source holds no tile.
std::shared_ptr<TZTKTileManager> SharingManager(TZTKTileManager& source) {
  if (!source.FillEverySlot()) {
    return nullptr;
  }
  return std::make_shared<TZTKTileManager>(TZTKShareSlotsOf{source});
}

}  // namespace

TZTKBitmap::TZTKBitmap() : FFill(std::make_shared<TZTKBitmapFill>()) {}

TZTKBitmap::TZTKBitmap(std::shared_ptr<TZTKTileManager> tileManager) : TZTKBitmap() {
  if (tileManager == nullptr) {
    return;
  }
  FTileManager = std::move(tileManager);
  StoreSize(FTileManager->Width(), FTileManager->Height(), FTileManager->ColorFormat());
  UpdateRealAlpha();
}

// Gives the pixels back without notifying: handlers must not run into a half-destroyed owner.
TZTKBitmap::~TZTKBitmap() = default;

void TZTKBitmap::ChangeSize(int32_t& width, int32_t& height, TZTKColorFormat& format) {
  // The new manager is made first: a size it refuses leaves the bitmap as it was.
  if (width > TZTKTileManager::MaxSize || height > TZTKTileManager::MaxSize)
    throw EZTKMapSizeError(width, height, QStringLiteral("a side is longer than %1").arg(TZTKTileManager::MaxSize));
  std::shared_ptr<TZTKTileManager> manager;
  if (width > 0 && height > 0 && format != TZTKColorFormat::None) {
    TZTKTileManager* shared = SharingSource != nullptr ? SharingSource->FTileManager.get() : nullptr;
    if (shared != nullptr && shared->Width() == width && shared->Height() == height &&
        shared->ColorFormat() == format) {
      manager = SharingManager(*shared);
    }
    if (manager == nullptr) {
      manager = std::make_shared<TZTKTileManager>(width, height, format);
      if (shared != nullptr && shared->Width() == width && shared->Height() == height &&
          shared->ColorFormat() == format) {
        manager->MapTiles(*shared, 0, 0, width, height, false);
      }
    }
    manager->SetOnValidateTile([fill = FFill, format](TZTKTileManager&, pZTKTile tile, void*) {
      FillTile(*fill, format, *tile);
    });
  }
  FTileManager = std::move(manager);
  if (FTileManager != nullptr) {
    StoreSize(width, height, format);
  } else {
    StoreSize(0, 0, TZTKColorFormat::None);
  }
  UpdateRealAlpha();
}

bool TZTKBitmap::Empty() const {
  return FTileManager == nullptr || Width() == 0 || Height() == 0;
}

void TZTKBitmap::SetMasterAlpha(uint8_t value) {
  if (value != FMasterAlpha) {
    FMasterAlpha = value;
    UpdateRealAlpha();
  }
}

void TZTKBitmap::UpdateRealAlpha() {
  FRealAlpha = ColorMode() == TZTKColorMode::RGB16 ? Channel8To16[FMasterAlpha] : FMasterAlpha;
}

TColorRGBA16 TZTKBitmap::FillColor() const {
  return FFill->Get();
}

void TZTKBitmap::SetFillColor(const TColorRGBA16& color) {
  std::lock_guard guard(FFill->Lock);
  FFill->Color = color;
}

void TZTKBitmap::UpdateBlendMode(TZTKColorFormat toColorFormat) {
  if (toColorFormat == TZTKColorFormat::None) {
    toColorFormat = ColorFormat();
  }
  const std::size_t index = CompositeIndex(ColorFormat(), toColorFormat, FBlendMode);
  OnPixelCombine = PixelCombineTable[index];
  OnLineCombine = LineCombineTable[index];
}

void TZTKBitmap::Map(const TZTKBitmap& source) {
  if (source.Width() != Width() || source.Height() != Height() ||
      source.ColorFormat() != ColorFormat()) {
    TZTKLogger::Warning(
        QStringLiteral("TZTKBitmap.Map: Source and destination are not equal in size and/or format"));
    return;
  }
  if (FTileManager != nullptr && source.FTileManager != nullptr) {
    FTileManager->MapTiles(*source.FTileManager, 0, 0, Width(), Height(), false);
  }
}

void TZTKBitmap::Assign(const TZTKPersistent* source) {
  TChangeBracket bracket(*this);
  if (source == nullptr) {
    SetSize(0, 0, TZTKColorFormat::None);
    return;
  }
  const auto* bitmap = dynamic_cast<const TZTKBitmap*>(source);
  if (bitmap == nullptr) {
    TZTKCustomMap::Assign(source);
    return;
  }
  if (bitmap != this) {
    AssignBitmap(*bitmap);
  }
}

void TZTKBitmap::AssignBitmap(const TZTKBitmap& source) {
  bool resized = false;
  {
    // A new manager shares source's tiles as it is made.
    const TSharingScope sharing(source);
    resized = SetSize(source.Width(), source.Height(), source.ColorFormat());
  }
  if (!resized && !Empty() && source.FTileManager != nullptr) {
    TZTKTileManager& from = *source.FTileManager;
    for (int32_t slot = 0; slot < from.NrTiles(); ++slot) {
      // The read lock validates the tile, so the copy shares current pixels.
      TZTKTileLock tile(from, slot, {TZTKGetTileOption::Read});
      FTileManager->MapTile(slot, tile.Tile());
    }
  }
  FBlendMode = source.FBlendMode;
  OnPixelCombine = source.OnPixelCombine;
  OnLineCombine = source.OnLineCombine;
  FMasterAlpha = source.FMasterAlpha;
  UpdateRealAlpha();
}
