#pragma once
// One pixel fetcher: single-pixel reads and writes of a data object at any coordinate, with an
// edge mode for coordinates outside it, keeping the tile of the last pixel taken so that
// neighbouring accesses cost no tile look-up. Serves one thread at a time.

#include "engine/base/ZTK.ColorTypes.h"

#include <atomic>
#include <cstdint>
#include <memory>

class TDataAccessData;
class TZTKBitmap;
struct TZTKTile;

enum class TPixelFetcherMode : uint8_t { Default, Wrap, Smear, Black, Background };

class TPixelFetcherFetcher {
public:
  // Shares the data's tiles through a bitmap object of its own. undoPushes is the call's count
  // of undo recordings: a tile taken for writing before the count moved is taken anew, since
  // the recording now shares it and only a fresh write lock makes the engine copy it.
  TPixelFetcherFetcher(TDataAccessData& data, bool readOnly, const std::atomic<uint64_t>& undoPushes);
  // Releases the cached tile.
  ~TPixelFetcherFetcher();
  TPixelFetcherFetcher(const TPixelFetcherFetcher&) = delete;
  TPixelFetcherFetcher& operator=(const TPixelFetcherFetcher&) = delete;

  TDataAccessData& Data() const { return FDataAccess; }
  bool ReadOnly() const { return FReadonly; }
  TPixelFetcherMode Mode() const { return FMode; }
  void SetMode(TPixelFetcherMode mode) { FMode = mode; }
  // Keeps the colour in both channel depths.
  void SetBackground(const TColorRGBA8& color);

  // The pixel at (x, y), or the edge mode's answer outside; Default leaves pixel alone.
  void GetPixel(int32_t x, int32_t y, uint8_t* pixel);
  // Copies pixel into (x, y) unless it lies outside or the fetcher is read-only.
  void SetPixel(int32_t x, int32_t y, const uint8_t* pixel);

private:
  bool Inside(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x < FWidth && y < FHeight; }
  uint8_t* PixelAddress(int32_t x, int32_t y);
  void ReleaseTile();

  TDataAccessData& FDataAccess;
  bool FReadonly;
  TPixelFetcherMode FMode = TPixelFetcherMode::Default;
  TColorRGBA8 FColor8{0, 0, 0, 0};
  TColorRGBA16 FColor16{0, 0, 0, 0};
  std::unique_ptr<TZTKBitmap> FBitmap;
  TZTKTile* FTile = nullptr;
  int32_t FCol = -1;
  int32_t FRow = -1;
  bool FDirty = false;
  const std::atomic<uint64_t>& FUndoPushes;
  uint64_t FTakenAt = 0;
  int32_t FWidth;
  int32_t FHeight;
  int32_t FBpp;
  bool FWide;
};
