/*
 * Works out where an image, its caption and its crop marks lie on a printed page, in device
 * pixels. The constructor does all the measuring: it cleans the page values, scales the image from
 * source to device resolution, applies fit or scale, and then places it. The other methods only
 * derive rectangles, marks and colours from that result. Lengths are computed in double or 64 bits
 * and held to a limit before they become 32-bit values.
 */
#include "ui/dialogs/models/Velmira.PrintLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// Every length the layout hands out stays well inside 32 bits, also after marks are added.
constexpr double PrintLayoutLimit = double(1 << 28);
constexpr int32_t PrintPageDpiMax = 1 << 20;
constexpr uint32_t PrintKnownOptionBits = 0x7F;

int32_t ClampedLength(double value) {
  // Written as a negation so that NaN, which fails every comparison, also gives 1. No length is
  // ever 0, which keeps the divisions in the fit step valid.
  if (!(value > 1.0)) return 1;
  return static_cast<int32_t>(std::min(std::trunc(value), PrintLayoutLimit));
}

// value × (device dpi / source dpi), in double precision, truncated and kept in range.
int32_t ScaledLength(double value, int32_t deviceDpi, int32_t sourceDpi) {
  return ClampedLength(value * (double(deviceDpi) / double(sourceDpi)));
}

} // namespace

// Drops bits outside the mask, so unknown options in the settings do not reach the layout.
TDocumentDataPrintSettingsOptions PrintKnownOptions(TDocumentDataPrintSettingsOptions options) {
  return TDocumentDataPrintSettingsOptions::FromBits(options.Bits() & PrintKnownOptionBits);
}

int32_t PrintClampedScale(int32_t scale) { return std::clamp(scale, PrintScaleMin, PrintScaleMax); }

TPoint PrintClampedPosition(TPoint millimetres) {
  return {std::clamp(millimetres.X, -PrintPositionLimitMm, PrintPositionLimitMm),
          std::clamp(millimetres.Y, -PrintPositionLimitMm, PrintPositionLimitMm)};
}

int32_t PrintEffectiveSourceDpi(int32_t dpi) { return dpi > 0 ? dpi : PrintFallbackSourceDpi; }

int32_t PrintEffectivePageDpi(int32_t dpi) { return dpi > 0 ? std::min(dpi, PrintPageDpiMax) : PrintFallbackPageDpi; }

// Rounds to the nearest pixel: 10 mm at 300 dpi are 118.11, so 118.
int32_t PrintMillimetresToPixels(int32_t millimetres, int32_t dpi) {
  const double pixels = std::round(double(millimetres) * PrintEffectivePageDpi(dpi) / 25.4);
  return static_cast<int32_t>(std::clamp(pixels, -PrintLayoutLimit, PrintLayoutLimit));
}

// Truncates toward zero: 300 pixels at 300 dpi are 25.4 mm and give 25.
int32_t PrintPixelsToMillimetres(int32_t pixels, int32_t dpi) {
  const double millimetres = std::trunc(double(pixels) * 25.4 / PrintEffectivePageDpi(dpi));
  return static_cast<int32_t>(std::clamp(millimetres, -PrintLayoutLimit, PrintLayoutLimit));
}

TPrintLayout::TPrintLayout(const TPrintPage& page, const TPrintSource& source,
                           const TDocumentDataPrintSettings& settings)
    : FPage(page), FOptions(PrintKnownOptions(settings.Options())) {
  FPage.DpiX = PrintEffectivePageDpi(page.DpiX);
  FPage.DpiY = PrintEffectivePageDpi(page.DpiY);
  // No real page comes near 2^28 device pixels; a driver or file that says so is held there.
  FPage.Width = std::clamp(page.Width, 0, int32_t(PrintLayoutLimit));
  FPage.Height = std::clamp(page.Height, 0, int32_t(PrintLayoutLimit));
  // An empty page still gets a complete layout, but the fit step is skipped because there is
  // nothing to fit into.
  FCanPrint = FPage.Width > 0 && FPage.Height > 0;
  const int32_t sourceDpi = PrintEffectiveSourceDpi(source.Dpi);

  // The document's physical size at the device resolution.
  int32_t width = ScaledLength(std::max(source.Width, 1), FPage.DpiX, sourceDpi);
  int32_t height = ScaledLength(std::max(source.Height, 1), FPage.DpiY, sourceDpi);
  if (Has(TDocumentDataPrintSettingsOption::FitToPaper)) {
    if (FCanPrint) {
      // One factor, the smaller of the two, so the whole image stays on the page.
      if (int64_t(FPage.Width) * height <= int64_t(FPage.Height) * width) {
        // The other side is computed before this one is overwritten, as it needs the old ratio. An
        // image of 1200 x 1000 on a page of 2400 x 3000 becomes 2400 x 2000.
        height = ClampedLength(double(height) * FPage.Width / width);
        width = FPage.Width;
      } else {
        width = ClampedLength(double(width) * FPage.Height / height);
        height = FPage.Height;
      }
    }
  } else if (Has(TDocumentDataPrintSettingsOption::Scale)) {
    // A percentage of the physical size, used only without FitToPaper, which takes precedence.
    const double factor = PrintClampedScale(settings.Scale()) / 100.0;
    width = ClampedLength(width * factor);
    height = ClampedLength(height * factor);
  }

  TPoint corner;
  if (Has(TDocumentDataPrintSettingsOption::Center) || Has(TDocumentDataPrintSettingsOption::FitToPaper)) {
    // Halved toward zero, also when the image is larger than the page.
    corner = {static_cast<int32_t>((int64_t(FPage.Width) - width) / 2),
              static_cast<int32_t>((int64_t(FPage.Height) - height) / 2)};
  } else {
    // The stored position counts only when the image is neither centred nor fitted. It may be
    // negative, which moves the corner off the page.
    const TPoint position = PrintClampedPosition(settings.Position());
    corner = {PrintMillimetresToPixels(position.X, FPage.DpiX), PrintMillimetresToPixels(position.Y, FPage.DpiY)};
  }
  // Right and bottom lie one past the last pixel, which is why Marks uses r - 1 and b - 1.
  FImage = {corner.X, corner.Y, corner.X + width, corner.Y + height};

  FCaptionOffset = ScaledLength(30, FPage.DpiY, sourceDpi);
  // Both marks follow the vertical scale, taken as Single before the factor 3.
  const auto markLength = [&](double sourcePixels) {
    const float scaled = static_cast<float>(sourcePixels * (double(FPage.DpiY) / double(sourceDpi)));
    return static_cast<int32_t>(std::min(std::trunc(double(scaled) * 3.0), PrintLayoutLimit));
  };
  // For a 72 dpi source on a 300 dpi device, 3 scales to 12.5 and, tripled and truncated, gives a
  // gap of 37.
  FMarkGap = markLength(3);
  FMarkEnd = markLength(10);
}

// Starts above the image by the caption offset and spans its width; a negative text height counts
// as 0.
TRect TPrintLayout::CaptionRect(int32_t textHeight) const {
  const int32_t top = FImage.Top - FCaptionOffset;
  return {FImage.Left, top, FImage.Right, top + std::max(textHeight, 0)};
}

// Two segments for each corner, one horizontal and one vertical, pointing away from the image and
// starting a gap outside it.
std::array<TPrintSegment, 8> TPrintLayout::Marks() const {
  const int32_t l = FImage.Left, t = FImage.Top, r = FImage.Right, b = FImage.Bottom;
  const int32_t gap = FMarkGap, end = FMarkEnd;
  return {{
      {{l - gap, t}, {l - end, t}},
      {{l, t - gap}, {l, t - end}},
      {{r + gap, t}, {r + end, t}},
      {{r - 1, t - gap}, {r - 1, t - end}},
      {{l - gap, b - 1}, {l - end, b - 1}},
      {{l, b + gap}, {l, b + end}},
      {{r + gap, b - 1}, {r + end, b - 1}},
      {{r - 1, b + gap}, {r - 1, b + end}},
  }};
}

uint32_t TPrintLayout::BackgroundColor(TColorRGB8 background) const {
  uint32_t color = 0xFF000000u | (uint32_t(background.R) << 16) | (uint32_t(background.G) << 8) | background.B;
  // Inverts the three colour bytes and leaves alpha opaque, so white becomes 0xFF000000.
  if (Has(TDocumentDataPrintSettingsOption::Negative)) color ^= 0x00FFFFFFu;
  return color;
}

uint32_t TPrintLayout::MarkColor() const {
  return Has(TDocumentDataPrintSettingsOption::Negative) ? 0xFFFFFFFFu : 0xFF000000u;
}
