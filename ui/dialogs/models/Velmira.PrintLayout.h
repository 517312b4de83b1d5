#pragma once
// Where a document lands on a printed page, in device pixels: the image rectangle, the caption
// band above it and the eight crop-mark segments. The printer and the print preview both draw
// from this one layout, the preview at a reduced scale, so what is previewed is what prints.
// Settings come from files: every input is brought into range before it is used.

#include "document/Core.DocumentData.PrintSettings.h"
#include "engine/base/ZTK.Types.h"

#include <array>
#include <cstdint>

struct TPrintPage {
  // Printable size in device pixels.
  int32_t Width = 0;
  int32_t Height = 0;
  // Device resolution; 0 or less counts as 600.
  int32_t DpiX = 600;
  int32_t DpiY = 600;
  bool Landscape = false;
};

struct TPrintSource {
  int32_t Width = 0;
  int32_t Height = 0;
  // Pixels per inch; 0 or less counts as 72.
  int32_t Dpi = 72;
};

struct TPrintSegment {
  TPoint P1;
  TPoint P2;
  friend bool operator==(const TPrintSegment&, const TPrintSegment&) = default;
};

inline constexpr int32_t PrintScaleMin = 1;
inline constexpr int32_t PrintScaleMax = 1000;
inline constexpr int32_t PrintPositionLimitMm = 9999;
inline constexpr int32_t PrintFallbackPageDpi = 600;
inline constexpr int32_t PrintFallbackSourceDpi = 72;

// The settings as the layout reads them: unknown option bits dropped, Scale and Position clamped.
TDocumentDataPrintSettingsOptions PrintKnownOptions(TDocumentDataPrintSettingsOptions options);
int32_t PrintClampedScale(int32_t scale);
TPoint PrintClampedPosition(TPoint millimetres);
int32_t PrintEffectiveSourceDpi(int32_t dpi);
int32_t PrintEffectivePageDpi(int32_t dpi);

// Millimetres to device pixels (rounded) and device pixels to whole millimetres (truncated).
int32_t PrintMillimetresToPixels(int32_t millimetres, int32_t dpi);
int32_t PrintPixelsToMillimetres(int32_t pixels, int32_t dpi);

class TPrintLayout {
public:
  TPrintLayout(const TPrintPage& page, const TPrintSource& source, const TDocumentDataPrintSettings& settings);

  // False for a page without area (a broken driver): nothing can be printed on it.
  bool CanPrint() const { return FCanPrint; }
  const TPrintPage& Page() const { return FPage; }
  // The image rectangle on the page; may run past the page edges when not fitted.
  const TRect& ImageRect() const { return FImage; }
  TDocumentDataPrintSettingsOptions Options() const { return FOptions; }
  bool Has(TDocumentDataPrintSettingsOption option) const { return FOptions.Contains(option); }

  // 30 source pixels in device pixels: how far above the image the caption starts.
  int32_t CaptionOffset() const { return FCaptionOffset; }
  // The caption band, as wide as the image, textHeight high, CaptionOffset above its top.
  TRect CaptionRect(int32_t textHeight) const;
  // Crop marks: the gap between image corner and mark, and where a mark ends.
  int32_t MarkGap() const { return FMarkGap; }
  int32_t MarkEnd() const { return FMarkEnd; }
  // Top-left, top-right, bottom-left, bottom-right corner, each horizontal then vertical.
  std::array<TPrintSegment, 8> Marks() const;

  // The paper colour (0xFFRRGGBB) and the colour of caption and marks, Negative applied.
  uint32_t BackgroundColor(TColorRGB8 background) const;
  uint32_t MarkColor() const;

private:
  TPrintPage FPage;
  TDocumentDataPrintSettingsOptions FOptions;
  bool FCanPrint = false;
  TRect FImage;
  int32_t FCaptionOffset = 0;
  int32_t FMarkGap = 0;
  int32_t FMarkEnd = 0;
};
