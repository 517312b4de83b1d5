/*
 * Places a guide from the position saved at the start, so repeated moves replace each other
 * instead of adding up. Start fills the state, MoveTo may then run many times, and Stop clears it.
 * Before each move the document must still return the data pointer kept at the start.
 */
#include "tools/move/Velmira.Tools.Move.Guide.Mover.h"

#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.h"
#include "engine/ZTK.UpdateBracket.h"
#include "tools/Velmira.Tools.Helpers.h"

#include <utility>

namespace {

// Far enough to cross any view.
constexpr int32_t ViewReach = 100000;

}  // namespace

void TMoveToolGuideMover::Start(std::shared_ptr<IDocument> document, int32_t guideIndex) {
  // Clearing first leaves the mover idle, not on the previous guide, when the new start is
  // refused.
  Stop();
  TDocumentData* data = document ? document->Data() : nullptr;
  if (!data || guideIndex < 0 || guideIndex >= data->Grid().GuidesCount())
    return;
  FDocument = std::move(document);
  FDocumentData = data;
  FGuideIndex = guideIndex;
  FGuidePosition = data->Grid().GetGuide(guideIndex).Position;
}

TDocumentData* TMoveToolGuideMover::LiveData() const {
  return FDocument && FDocument->Data() == FDocumentData ? FDocumentData : nullptr;
}

TRect TMoveToolGuideMover::ViewportRect(const TDocumentData& data) const {
  // Guides may have been removed since the start, so the index is tested again.
  if (FGuideIndex >= data.Grid().GuidesCount())
    return {};
  const TZTKGuideItem guide = data.Grid().GetGuide(FGuideIndex);
  // The position goes in as both coordinates, so the one converted for the guide's axis is right
  // either way; the other is ignored.
  const TPoint v = FDocument->Convert({guide.Position, guide.Position}, TDocumentConvertOption::DocumentToViewport);
  if (guide.Orientation == TZTKGuideOrientation::Vertical)
    return {v.X, 0, Saturated(int64_t(v.X) + 1), ViewReach};
  return {0, v.Y, ViewReach, Saturated(int64_t(v.Y) + 1)};
}

TRect TMoveToolGuideMover::MoveTo(TPoint offset) {
  TDocumentData* data = LiveData();
  if (!data || !GetStarted() || FGuideIndex >= data->Grid().GuidesCount())
    return {};
  const TZTKUpdateBracket update(data->Data());
  FAdjustedOffset = offset;
  // Must come before SetGuide, since ViewportRect reads the position from the grid.
  const TRect before = ViewportRect(*data);
  TZTKGuideItem guide = data->Grid().GetGuide(FGuideIndex);
  const int32_t along = guide.Orientation == TZTKGuideOrientation::Vertical ? offset.X : offset.Y;
  // A vertical guide that started at 120 with offset (15, 7) goes to 135; the 7 is dropped.
  guide.Position = HeldLocation(FGuidePosition, along, 0);
  data->Grid().SetGuide(FGuideIndex, guide);
  const TRect area = UnionArea(before, ViewportRect(*data));
  if (!area.IsEmpty())
    data->SetModified(true);
  return area;
}

void TMoveToolGuideMover::Stop() {
  FDocument.reset();
  FDocumentData = nullptr;
  FGuideIndex = -1;
  FGuidePosition = 0;
  FAdjustedOffset = {};
}
