#pragma once
// The complete removal order of a bitmap's seams: for every pixel, the number of the seam
// that removes it (1 for the first), so that any target size is one pass of the carver.

#include "core/bitmap/Core.Bitmap.SeamCarving.Maps.h"
#include "core/bitmap/Core.ProcessProgress.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.Types.h"

#include <functional>
#include <memory>

// Horizontal seams run top to bottom and change the width; vertical ones run left to
// right and change the height.
enum class TSeamsDirection : uint8_t { Horizontal, Vertical };

class TSeams {
public:
  // Seam numbers and columns are 16-bit: the extent that shrinks may not exceed this.
  static constexpr int32_t MaxWorkWidth = 32767;

  // Src presents the pixels of Format. Raises EVelmiraError when the work width exceeds
  // MaxWorkWidth.
  TSeams(TBaseTiledMap& src, TZTKColorFormat format, TSeamsDirection direction);
  ~TSeams();

  // Computes the full removal order into Data, counting one progress step per source row,
  // per work row and per seam.
  void Calculate(const TProcessProgressEvent& progress);

  // Bytes per pixel of the temporary maps of Calculate: luminance, energy, cumulative
  // energy and each work pixel's original column.
  static constexpr int32_t TempBpp() { return 9; }

  TSeamsDirection Direction() const { return FDirection; }
  int32_t Computed() const { return FComputed; }
  int32_t OrigWidth() const { return FOrigWidth; }
  int32_t OrigHeight() const { return FSize.cy; }
  TMemorySmallIntMap& Data() { return *FData; }
  const TMemorySmallIntMap& Data() const { return *FData; }

private:
  struct TWork;
  void Luminance(TWork& w, const std::function<void()>& step);
  void RemoveSeams(TWork& w, const std::function<void()>& step);

  TSeamsDirection FDirection;
  int32_t FComputed = 0;
  TSize FSize;
  int32_t FOrigWidth;
  std::unique_ptr<TMemorySmallIntMap> FData;
  TBaseTiledMap& FSrc;
  TZTKColorFormat FFormat;
  std::vector<int16_t> FPath;
};

// 8-bit luminance of one pixel as the seam energy sees it; 0 for transparent pixels and
// formats without colour.
uint8_t SeamLuminance(TZTKColorFormat format, const uint8_t* pixel);
