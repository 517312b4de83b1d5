#include "engine/ZTK.TilePyramid.h"

#include "engine/ZTK.Configuration.h"
#include "engine/ZTK.ThreadPool.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/ZTK.TileReduction.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {

// Fills a tile of a reduced level from the four tiles above it: the source tile (2c + i,
// 2r + j) becomes the quadrant at (32 i, 32 j). Quadrants whose source lies outside the
// upper grid fall outside the tile and are left alone.
void ReduceTile(TZTKTileManager& manager, pZTKTile tile, TZTKTileManager& upper, TZTKReduction kind) {
  if (tile->Data == nullptr) {
    return;
  }
  int32_t col = 0, row = 0;
  manager.GetTileColRow(tile, col, row);
  const int32_t bpp = tile->Bpp;
  const int32_t stride = tile->Width * bpp;
  constexpr int32_t half = ZTKTileSize / 2;
  for (int32_t j = 0; j < 2; ++j) {
    for (int32_t i = 0; i < 2; ++i) {
      const int32_t tileNum = upper.GetTileNum((2 * col + i) * ZTKTileSize, (2 * row + j) * ZTKTileSize);
      if (tileNum < 0) {
        continue;
      }
      const TZTKTileLock source(upper, tileNum, {TZTKGetTileOption::Read});
      const pZTKTile s = source.Tile();
      if (s == nullptr || s->Data == nullptr) {
        // A slot without a tile holds no pixels: its quadrant is transparent black.
        const int32_t x = (2 * col + i) * ZTKTileSize, y = (2 * row + j) * ZTKTileSize;
        const int32_t w = std::min(ZTKTileSize, upper.Width() - x) / 2, h = std::min(ZTKTileSize, upper.Height() - y) / 2;
        uint8_t* at = tile->Data + (half * j * tile->Width + half * i) * bpp;
        for (int32_t k = 0; k < h; ++k, at += stride) {
          std::memset(at, 0, std::size_t(w) * std::size_t(bpp));
        }
        continue;
      }
      ReduceBlock(kind, bpp, s->Data, s->Width, s->Height, tile->Data + (half * j * tile->Width + half * i) * bpp,
                  stride);
    }
  }
}

// The validation of a reduced level: computed from the level above, which it keeps alive.
TZTKTileManagerOnValidateTile ReductionOf(std::shared_ptr<TZTKTileManager> upper, TZTKReduction kind) {
  return [upper = std::move(upper), kind](TZTKTileManager& manager, pZTKTile tile, void*) {
    ReduceTile(manager, tile, *upper, kind);
  };
}

// Validates the rectangle in pieces of 64 x 64 pixels laid from its top-left corner, each
// piece rendering the tile under its top-left pixel. Runs isolated: the caller may hold the
// pyramid's spin lock, and a stolen task needing it would wait for itself.
bool ValidateRect(TZTKTileManager& manager, int32_t x, int32_t y, int32_t w, int32_t h) {
  std::atomic<bool> rendered{false};
  ZTKIsolate([&] {
    TZTKParallel::ForEachClip({x, y, x + w, y + h}, {ZTKTileSize, ZTKTileSize}, ParallelModePyramid,
                              [&](const TRect& clip) {
                                if (manager.ValidatePixel(clip.Left, clip.Top)) {
                                  rendered = true;
                                }
                              });
  });
  return rendered;
}

}  // namespace

TZTKTilePyramid::TZTKTilePyramid(TZTKColorFormat colorFormat, int32_t width, int32_t height,
                                 TZTKTilePyramidQuality quality)
    : FColorFormat(colorFormat), FWidth(width), FHeight(height), FBpp(BytesPerPixel(colorFormat)), FQuality(quality) {
  FTileManagers[0] = std::make_shared<TZTKTileManager>(width, height, colorFormat);
}

TZTKTilePyramid::~TZTKTilePyramid() {
  // Waits for a painter that still reads a level.
  TZTKObjectLock lock(*this);
  FTileManagers = {};
}

void TZTKTilePyramid::UpdateTopLevelValidation(TZTKTileManagerOnValidateTile proc, void* userData) {
  TZTKObjectLock lock(*this);
  FTileManagers[0]->SetUserData(userData);
  FTileManagers[0]->SetOnValidateTile(std::move(proc));
}

int32_t TZTKTilePyramid::OptimalLevel(int32_t width, int32_t height, double scale) {
  int32_t level = 0;
  double factor = 1.0;
  while (true) {
    width >>= 1;
    height >>= 1;
    if (width == 0 || height == 0 || (width <= 64 && height <= 64)) break;
    factor /= 2;
    if (scale > factor) break;
    if (++level == ZTKPyramidLevelCount) break;
  }
  return level;
}

// ============================================================================================
// Levels
// ============================================================================================

int32_t TZTKTilePyramid::EnsureLevels(int32_t level) {
  // Levels outside the array are its first or last.
  level = std::clamp(level, 0, ZTKPyramidLevelCount - 1);
  for (int32_t i = FTopLevel + 1; i <= level; ++i) {
    const int32_t w = FWidth >> i, h = FHeight >> i;
    if (w <= 0 || h <= 0 || (w <= 32 && h <= 32)) {
      break;
    }
    FTileManagers[std::size_t(i)] = std::make_shared<TZTKTileManager>(w, h, FColorFormat);
    FTopLevel = i;
    LinkLevel(i);
  }
  return std::min(level, FTopLevel);
}

void TZTKTilePyramid::LinkLevel(int32_t level) {
  TZTKTileManager& manager = *FTileManagers[std::size_t(level)];
  const std::shared_ptr<TZTKTileManager>& upper = FTileManagers[std::size_t(level - 1)];
  TZTKReduction kind = TZTKReduction::Linear;
  if (FQuality == TZTKTilePyramidQuality::Average) {
    kind = level == 1 ? TZTKReduction::AverageFirst : TZTKReduction::Average;
  }
  manager.SetUserData(upper.get());
  manager.SetOnValidateTile(ReductionOf(upper, kind));
}

std::shared_ptr<TZTKTileManager> TZTKTilePyramid::ShareLevel(TZTKTileManager& level) const {
  auto copy = std::make_shared<TZTKTileManager>(level.Width(), level.Height(), level.ColorFormat());
  copy->MapTiles(level, 0, 0, level.Width(), level.Height(), true);
  copy->SetUserData(level.UserData());
  copy->SetOnValidateTile(level.OnValidateTile());
  return copy;
}

std::shared_ptr<TZTKTileManager> TZTKTilePyramid::TileManager(int32_t level, TZTKTilePyramidOptions options,
                                                              bool& isPremult) {
  TZTKObjectLock lock(*this);
  const int32_t found = EnsureLevels(level);
  isPremult = found > 0 && FQuality == TZTKTilePyramidQuality::Average;
  TZTKTileManager& manager = *FTileManagers[std::size_t(found)];
  std::shared_ptr<TZTKTileManager> result =
      options.Contains(TZTKTilePyramidOption::AsCopy) ? ShareLevel(manager) : FTileManagers[std::size_t(found)];
  if (options.Contains(TZTKTilePyramidOption::KeepLocked)) {
    lock.Dismiss();
  }
  return result;
}

std::shared_ptr<TZTKTileManager> TZTKTilePyramid::TileManager(int32_t level, TZTKTilePyramidOptions options) {
  bool isPremult = false;
  return TileManager(level, options, isPremult);
}

std::shared_ptr<TZTKTileManager> TZTKTilePyramid::TopLevel() {
  TZTKObjectLock lock(*this);
  return FTileManagers[0];
}

int32_t TZTKTilePyramid::Levels() {
  TZTKObjectLock lock(*this);
  return FTopLevel;
}

TZTKTilePyramidData TZTKTilePyramid::TileManagers() {
  TZTKObjectLock lock(*this);
  return FTileManagers;
}

// ============================================================================================
// Invalidation, validation and rebuilding
// ============================================================================================

void TZTKTilePyramid::InvalidateLevels(int32_t x, int32_t y, int32_t w, int32_t h) {
  if (w <= 0 || h <= 0) {
    return;
  }
  for (int32_t i = 0; i <= FTopLevel; ++i) {
    FTileManagers[std::size_t(i)]->Invalidate(x, y, std::max(w, 1), std::max(h, 1));
    x /= 2, y /= 2, w /= 2, h /= 2;
  }
}

bool TZTKTilePyramid::ValidateLevels(int32_t level, int32_t x, int32_t y, int32_t w, int32_t h) {
  if (w <= 0 || h <= 0) {
    return false;
  }
  bool rendered = false;
  // From level 0 down, so that each reduced level is computed from a valid one.
  for (int32_t i = 0; i <= std::min(level, FTopLevel); ++i) {
    rendered = ValidateRect(*FTileManagers[std::size_t(i)], x, y, std::max(w, 1), std::max(h, 1)) || rendered;
    x /= 2, y /= 2, w /= 2, h /= 2;
  }
  return rendered;
}

void TZTKTilePyramid::Invalidate(void*, int32_t x, int32_t y, int32_t w, int32_t h) {
  TZTKObjectLock lock(*this);
  InvalidateLevels(x, y, w, h);
}

bool TZTKTilePyramid::Validate(int32_t level, void*, int32_t x, int32_t y, int32_t w, int32_t h) {
  TZTKObjectLock lock(*this);
  return ValidateLevels(EnsureLevels(level), x, y, w, h);
}

bool TZTKTilePyramid::Rebuild(void* userData, int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2, int32_t y2,
                              int32_t w2, int32_t h2) {
  if (w1 <= 0 || h1 <= 0) {
    return false;
  }
  std::shared_ptr<TZTKTileManager> copy;
  {
    TZTKObjectLock lock(*this);
    copy = ShareLevel(*FTileManagers[0]);
    copy->SetUserData(userData);
  }
  // The copy's affected tiles are replaced by fresh ones; level 0 keeps showing the old pixels.
  copy->Invalidate(x1, y1, w1, h1);
  const bool rendered = w2 > 0 && h2 > 0 && ValidateRect(*copy, x2, y2, w2, h2);
  TZTKObjectLock lock(*this);
  InvalidateLevels(x1, y1, w1, h1);
  // The owner's routine as it is now: it may have been replaced while the copy rendered.
  copy->SetUserData(FTileManagers[0]->UserData());
  copy->SetOnValidateTile(FTileManagers[0]->OnValidateTile());
  FTileManagers[0] = std::move(copy);
  for (int32_t i = 1; i <= FTopLevel; ++i) {
    LinkLevel(i);
  }
  return rendered;
}
