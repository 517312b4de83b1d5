// The print layout over settings, resolutions and page sizes as files and drivers hand them
// in: 44 bytes give page width, height, dpi x and y, document width, height and dpi, scale,
// position x and y (32-bit each), the option byte and the landscape flag. Every length must
// leave room for a mark within 32 bits and the page must print exactly when it has an area.

#include "ui/dialogs/models/Velmira.PrintLayout.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void FuzzLayoutFail(const char* what) {
  std::fputs(what, stderr);
  std::abort();
}

int32_t FuzzLayoutInt(const uint8_t* data, size_t size, size_t index) {
  int32_t value = 0;
  if ((index + 1) * 4 <= size) std::memcpy(&value, data + index * 4, 4);
  return value;
}

// Room is left for a mark beyond any edge within 32 bits.
bool FuzzLayoutInRange(int64_t value) { return std::llabs(value) <= (int64_t(1) << 31) - (int64_t(1) << 28); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto at = [&](size_t index) { return FuzzLayoutInt(data, size, index); };
  const TPrintPage page{at(0), at(1), at(2), at(3), size > 41 && (data[41] & 1) != 0};
  const TPrintSource source{at(4), at(5), at(6)};
  TDocumentDataPrintSettings settings;
  settings.SetValid(true);
  settings.SetScale(at(7));
  settings.SetPosition({at(8), at(9)});
  settings.SetOptions(TDocumentDataPrintSettingsOptions::FromBits(size > 40 ? data[40] : 0));
  const TPrintLayout layout(page, source, settings);
  if (layout.CanPrint() != (page.Width > 0 && page.Height > 0)) FuzzLayoutFail("CanPrint disagrees with the page");
  const TRect& image = layout.ImageRect();
  if (image.Width() < 1 || image.Height() < 1) FuzzLayoutFail("empty image rectangle");
  for (int64_t value : {int64_t(image.Left), int64_t(image.Top), int64_t(image.Right), int64_t(image.Bottom),
                        int64_t(layout.MarkGap()), int64_t(layout.MarkEnd()), int64_t(layout.CaptionOffset())}) {
    if (!FuzzLayoutInRange(value)) FuzzLayoutFail("length out of range");
  }
  for (const TPrintSegment& segment : layout.Marks()) {
    for (int32_t v : {segment.P1.X, segment.P1.Y, segment.P2.X, segment.P2.Y}) {
      if (!FuzzLayoutInRange(v)) FuzzLayoutFail("mark out of range");
    }
  }
  if (layout.Has(TDocumentDataPrintSettingsOption::FitToPaper) && layout.CanPrint() &&
      (image.Width() > page.Width || image.Height() > page.Height))
    FuzzLayoutFail("a fitted image runs off the page");
  return 0;
}
