/*
 * Turns a reach in screen pixels into document pixels and pulls one coordinate of a moving
 * rectangle onto an edge or guide within that reach. Callers handle the axes separately, one call
 * each.
 */
#include "tools/move/Velmira.Tools.Move.Snap.h"

#include "document/Core.DocumentData.h"
#include "engine/base/ZTK.Rounding.h"

#include <cmath>

namespace {

bool Within(int64_t value, int64_t target, int64_t tolerance) {
  return target - tolerance <= value && value <= target + tolerance;
}

}  // namespace

int32_t DocumentReach(double screenPixels, float scale) {
  // Written as a negated comparison so that NaN is caught too; the second test catches infinity.
  if (!(scale > 0.0f) || !std::isfinite(scale))
    return RoundToInt32(screenPixels);
  // Five screen pixels are 10 document pixels at scale 0.5 and 1 at scale 4.
  return RoundToInt32(screenPixels / double(scale));
}

int32_t SnapTolerance(float scale) { return DocumentReach(5.0, scale); }

int32_t SnapToDocument(IDocument& document, const TRect& moving, int32_t& value, bool vertical) {
  const TDocumentData* data = document.Data();
  if (!data)
    return 0;
  const int32_t tolerance = SnapTolerance(document.GetScale());
  const int64_t size = vertical ? data->Height() : data->Width();
  const int64_t extent = vertical ? moving.Height() : moving.Width();
  const int64_t near = value, far = int64_t(value) + extent;
  if (Within(near, 0, tolerance)) {
    value = 0;
  } else if (Within(far, size, tolerance)) {
    value = int32_t(size - extent);
  } else {
    // A vertical guide marks an x position, so it is the kind that horizontal movement snaps to,
    // and the other way round.
    const TZTKGuideOrientation axis = vertical ? TZTKGuideOrientation::Horizontal : TZTKGuideOrientation::Vertical;
    const TGridAccess& grid = data->Grid();
    for (int32_t i = 0; i < grid.GuidesCount(); ++i) {
      const TZTKGuideItem guide = grid.GetGuide(i);
      if (guide.Orientation != axis)
        continue;
      if (Within(near, guide.Position, tolerance)) {
        value = guide.Position;
        break;
      }
      if (Within(far, guide.Position, tolerance)) {
        // With extent 200, tolerance 5 and a guide at 500, a value of 297 has its far edge at 497
        // and becomes 300.
        value = int32_t(int64_t(guide.Position) - extent);
        break;
      }
    }
  }
  return tolerance;
}
