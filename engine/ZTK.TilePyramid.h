#pragma once
// A tiled image at full resolution (level 0) and up to nine successively halved copies of it,
// each in its own tile manager. Level 0 is rendered by a routine its owner installs; every
// other level is computed tile by tile from the level above when one of its tiles is needed.

#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.EnumSet.h"
#include "engine/base/ZTK.Persistent.h"
#include "engine/tiles/ZTK.TileManager.h"

#include <array>
#include <cstdint>
#include <memory>

enum class TZTKTilePyramidOption : uint8_t { AsCopy, KeepLocked };
using TZTKTilePyramidOptions = TZTKEnumSet<TZTKTilePyramidOption>;

// The reduction filter: Linear samples RGBA pixels, Average averages them premultiplied.
enum class TZTKTilePyramidQuality : uint8_t { Linear, Average };

inline constexpr int32_t ZTKPyramidLevelCount = 10;
using TZTKTilePyramidData = std::array<std::shared_ptr<TZTKTileManager>, ZTKPyramidLevelCount>;

// The object lock guards the level array and the top level. Every level holds the level above
// it alive through its validation, so a level handed out keeps computing its tiles as long as
// its holder keeps it. All coordinates are level-0 pixels.
class TZTKTilePyramid : public TZTKThreadPersistent {
public:
  // Level 0 of width x height in colorFormat, without a render routine yet.
  TZTKTilePyramid(TZTKColorFormat colorFormat, int32_t width, int32_t height, TZTKTilePyramidQuality quality);
  ~TZTKTilePyramid() override;

  // Installs level 0's render routine and its user data.
  void UpdateTopLevelValidation(TZTKTileManagerOnValidateTile proc, void* userData);
  // The deepest level whose reduction 2^-L is still at least scale, provided that level is
  // wider or taller than 64 pixels.
  static int32_t OptimalLevel(int32_t width, int32_t height, double scale);
  // The level (or the highest existing one below it), creating missing levels. With AsCopy a
  // new manager sharing the level's valid tiles and computing the others the same way. With
  // KeepLocked the pyramid stays locked until the caller's Unlock. isPremult: the level holds
  // premultiplied colour (levels below 0 of an Average pyramid).
  std::shared_ptr<TZTKTileManager> TileManager(int32_t level, TZTKTilePyramidOptions options, bool& isPremult);
  std::shared_ptr<TZTKTileManager> TileManager(int32_t level, TZTKTilePyramidOptions options);
  // Invalidates the rectangle on every level.
  void Invalidate(void* userData, int32_t x, int32_t y, int32_t w, int32_t h);
  // Validates the rectangle on levels 0 .. level in parallel pieces; true when a tile rendered.
  bool Validate(int32_t level, void* userData, int32_t x, int32_t y, int32_t w, int32_t h);
  // Re-renders the level-0 area (x1, y1, w1, h1) as far as it lies in (x2, y2, w2, h2) from
  // userData into a private copy of level 0, then swaps the copy in; painters never see a
  // half-rendered level. True when a tile rendered.
  bool Rebuild(void* userData, int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2, int32_t y2, int32_t w2,
               int32_t h2);

  TZTKColorFormat ColorFormat() const { return FColorFormat; }
  int32_t Width() const { return FWidth; }
  int32_t Height() const { return FHeight; }
  int32_t Bpp() const { return FBpp; }
  TZTKTilePyramidQuality Quality() const { return FQuality; }
  // The level-0 manager.
  std::shared_ptr<TZTKTileManager> TopLevel();
  // The index of the highest level created.
  int32_t Levels();
  // A snapshot of the levels; entries above the top level are empty.
  TZTKTilePyramidData TileManagers();

private:
  // Lock protocol for the following: the caller holds the object lock.
  int32_t EnsureLevels(int32_t level);
  void LinkLevel(int32_t level);
  void InvalidateLevels(int32_t x, int32_t y, int32_t w, int32_t h);
  bool ValidateLevels(int32_t level, int32_t x, int32_t y, int32_t w, int32_t h);
  // A new manager sharing the valid tiles of level and filling the others as level does.
  std::shared_ptr<TZTKTileManager> ShareLevel(TZTKTileManager& level) const;

  TZTKColorFormat FColorFormat;
  int32_t FWidth;
  int32_t FHeight;
  int32_t FBpp;
  TZTKTilePyramidData FTileManagers;
  int32_t FTopLevel = 0;
  TZTKTilePyramidQuality FQuality;
};
