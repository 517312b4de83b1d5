/*
 * Stores the key of the last build and compares a new request with it. Contains must test every
 * field Update stores, or a stale build would pass as current.
 */
#include "paintcore/types/Core.PaintCore.Imagestamp.BuildCache.h"

#include "paintcore/Core.PaintCore.Imagestamp.h"

namespace {

TSize StripSize(const TPaintCoreImagestamp& stamp) { return {stamp.Stamp().Width(), stamp.Stamp().Height()}; }

}  // namespace

void TPaintCoreBrushTypeImagestampBuildCache::Update(uint16_t size, const TPaintCoreImagestamp& stamp) {
  FSize = size;
  FSegmentSize = stamp.SegmentSize();
  FSegmentCount = stamp.SegmentCount();
  FStampSize = StripSize(stamp);
  FStamp = stamp.Identity();
}

bool TPaintCoreBrushTypeImagestampBuildCache::Contains(uint16_t size, const TPaintCoreImagestamp& stamp) const {
  // Strip size alone does not settle the layout: 100 x 20 fits five segments or ten.
  return FSize == size && FSegmentSize == stamp.SegmentSize() && FSegmentCount == stamp.SegmentCount() &&
         FStampSize == StripSize(stamp) && FStamp == stamp.Identity();
}
