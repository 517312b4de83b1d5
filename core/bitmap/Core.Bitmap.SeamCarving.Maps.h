#pragma once
// Two-dimensional maps of the seam carving, indexed by y * Width + x: plain memory maps for
// the work data and a proxy that presents a tiled bitmap's pixels as addresses.

#include "engine/base/ZTK.ColorTypes.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

class TZTKBitmap;
class TZTKTileLock;

template <class T>
class TBaseMap {
public:
  TBaseMap(int32_t width, int32_t height) : FWidth(width), FHeight(height) {}
  virtual ~TBaseMap() = default;
  TBaseMap(const TBaseMap&) = delete;
  TBaseMap& operator=(const TBaseMap&) = delete;

  virtual T GetValue(int32_t index) = 0;
  virtual void SetValue(int32_t index, T value) = 0;
  virtual void Clear() = 0;

  int32_t Width() const { return FWidth; }
  int32_t Height() const { return FHeight; }

protected:
  int32_t FWidth;
  int32_t FHeight;
};

template <class T>
class TMemoryMap : public TBaseMap<T> {
public:
  TMemoryMap(int32_t width, int32_t height)
      : TBaseMap<T>(width, height), FData(static_cast<size_t>(width) * static_cast<size_t>(height)) {}

  T GetValue(int32_t index) override { return FData[index]; }
  void SetValue(int32_t index, T value) override { FData[index] = value; }
  void Clear() override { std::fill(FData.begin(), FData.end(), T(0)); }

  // Direct access for the inner loops, which would pay a virtual call per pixel otherwise.
  T* Data() { return FData.data(); }
  const T* Data() const { return FData.data(); }

private:
  std::vector<T> FData;
};

using TMemoryByteMap = TMemoryMap<uint8_t>;
using TMemorySmallIntMap = TMemoryMap<int16_t>;
using TMemoryIntegerMap = TMemoryMap<int32_t>;

// A map of pixel addresses; nothing to clear.
class TBaseTiledMap : public TBaseMap<uint8_t*> {
public:
  using TBaseMap<uint8_t*>::TBaseMap;
  void Clear() override {}
};

// The pixels of a tiled bitmap as a map of addresses. One tile is held at a time and
// exchanged when an access crosses into another, so an address is good until the next access.
class TProxyPixelMap : public TBaseTiledMap {
public:
  TProxyPixelMap(TZTKBitmap& data, bool readOnly);
  ~TProxyPixelMap() override;

  uint8_t* GetValue(int32_t index) override;
  // Copies a pixel's bytes from Value into pixel Index.
  void SetValue(int32_t index, uint8_t* value) override;

  TZTKColorFormat ColorFormat() const { return FColorFormat; }

private:
  TZTKBitmap& FData;
  TZTKColorFormat FColorFormat;
  bool FReadOnly;
  std::unique_ptr<TZTKTileLock> FTile;
  int32_t FCol = -1, FRow = -1;
};
