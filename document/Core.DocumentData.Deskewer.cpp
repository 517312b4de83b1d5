/*
 * Renders the page to a gray bitmap, lets its dark edges vote for an angle, and hands the negated
 * result to the free rotator. Estimate and rotation share one progress range, whose first part
 * EstimateAngle sizes, so it has to run before the rotator reports.
 */
#include "document/Core.DocumentData.Deskewer.h"

#include "document/Core.DocumentData.Deskewer.Hough.h"
#include "document/Core.DocumentData.FreeRotator.h"
#include "document/Core.DocumentData.Renderer.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/ZTK.UpdateBracket.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

std::array<int64_t, 256> Histogram(TZTKBitmap& gray, TProcessProgress& progress) {
  std::array<int64_t, 256> counts{};
  std::vector<uint8_t> row(size_t(gray.Width()));
  for (int32_t y = 0; y < gray.Height(); ++y) {
    // The tile coordinates are inclusive, hence Width() - 1. Reading row by row keeps the buffer
    // at one line.
    gray.TileManager()->ReadTileData(0, y, gray.Width() - 1, y, row.data(), gray.Width());
    for (uint8_t value : row) ++counts[value];
    progress.Step();
  }
  return counts;
}

}  // namespace

TDocumentDataDeskewer::TDocumentDataDeskewer(TDocumentData& document) : TDocumentDataOperation(document) {}

TRect TDocumentDataDeskewer::VoteArea() const {
  const TSelectionAccess& selection = FDocument.Selection();
  const TRect area = selection.IsPresent() ? RoundRect(selection.Location()) : FDocument.Bounds();
  // A selection may reach past the canvas, so it is clipped here; one wholly outside gives an
  // empty area and no estimate.
  return IntersectRect(area, FDocument.Bounds());
}

std::optional<int32_t> TDocumentDataDeskewer::EstimateAngle(bool autoThreshold, int32_t maxAngle, int32_t threshold) {
  const TRect area = VoteArea();
  if (area.IsEmpty()) return std::nullopt;
  // Built before rendering, so an area too large for the vote table raises its exception before
  // that work is done.
  TDeskewHough hough(maxAngle, int32_t(area.Width()), int32_t(area.Height()));
  TZTKBitmap gray;
  gray.SetSize(FDocument.Width(), FDocument.Height(), TZTKColorFormat::Gray8);
  // Starting from white makes transparent parts of the page count as light paper.
  TZTKBitmapHelper(gray).Clear(TColorGray8(255));
  // The page as the user sees it, impasto lit, over white.
  TDocumentDataRenderer(FDocument).RenderTo(FDocument.Bounds(), gray, TRenderOptions::AutoImpasto, 255);
  // Binarising at T changes no answer of "below T", so the vote reads the gray values as
  // they are.
  FProgressSteps = int32_t(area.Height()) + (autoThreshold ? gray.Height() : 0);
  // The extra 100 steps are for the rotator's percentage. An 800 row area on a 1000 row canvas
  // with automatic threshold gives 1800 steps plus 100.
  StartProgress(FProgressSteps + 100);
  // The histogram covers the whole canvas even when only a selection votes.
  threshold = autoThreshold ? DeskewOtsuThreshold(Histogram(gray, FProgress)) : std::clamp(threshold, 0, 255);
  hough.Vote(gray, area, threshold, FProgress);
  return DeskewAngleOf(hough.TopLines());
}

bool TDocumentDataDeskewer::Deskew(TBitmapTransformQuality quality, bool autoThreshold, int32_t maxAngle,
                                   int32_t threshold, TColorRGB8 color) {
  TZTKUpdateBracket update(FDocument.Data());
  const std::optional<int32_t> angle = EstimateAngle(autoThreshold, maxAngle, threshold);
  // A page without dark edges has no slope to take back.
  if (!angle) return false;
  TDocumentDataFreeRotator rotator(FDocument);
  // With 1800 estimate steps, 50 percent of the rotation shows as position 1850.
  rotator.OnProgress = [this](uint8_t percent) { FProgress.SetPosition(FProgressSteps + percent); };
  // Lines sloping down by 3 degrees are turned by -3. The estimate stays within 90 degrees either
  // way, so the narrowing cast loses nothing.
  return rotator.FreeRotate(int16_t(-*angle), quality, color);
}
