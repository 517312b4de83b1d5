/*
 * Runs a guide drag by tying together the mover, which places the guide, and the gesture, which
 * holds the document, the block and the quick info. StartMoving prepares the history before it
 * begins the gesture; updates and the stop do nothing unless the gesture runs. FLastPos carries
 * the latest offset from the updates to the stop, which applies it once more and records it.
 */
#include "tools/move/Velmira.Tools.Move.Guide.h"

#include "document/Core.DocumentData.ChangesScope.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.Guides.h"
#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.Base.Text.h"
#include "tools/Velmira.Tools.Helpers.h"
#include "tools/move/Velmira.Tools.Move.Guide.EventsItem.h"
#include "tools/move/Velmira.Tools.Move.HistoryEntry.h"

#include <utility>

TMoveToolMoveGuide::TMoveToolMoveGuide(TMoveToolServices services) : FServices(std::move(services)) {}

void TMoveToolMoveGuide::StartMoving(int32_t documentID, int32_t guideIndex, TPoint startPos, bool showQuickInfo) {
  if (IsMoving())
    return;
  std::shared_ptr<IDocument> document = GetDocumentIntf(*FServices.Documents, documentID);
  TDocumentData* data = document ? document->Data() : nullptr;
  if (!data || guideIndex < 0)
    return;
  FGuideToMove = guideIndex;
  const TGridAccess& grid = data->Grid();
  if (guideIndex >= grid.GuidesCount() || !grid.GuidesVisible() || grid.GuidesLocked())
    return;
  // The document is copied, not moved, because the changes scope and the gesture need it below.
  FMover.Start(document, guideIndex);
  if (!FMover.GetStarted())
    return;
  // Released again should anything below raise; kept for the drag otherwise.
  auto block = std::make_unique<TMoveToolInteractionBlock>(FServices.UserInteraction);
  try {
    TDocumentChangesScope changes(document, FServices.Messenger);
    {
      // The inner braces end the history entry before the document is marked modified and the
      // changes are published.
      const TMoveToolHistoryEntry entry(*data, FServices.Localization->TranslateText(QStringLiteral("Drag guide")));
      // A refused entry does not stop the drag; it goes on without pushed data.
      if (THistoryItem* item = entry.Item()) {
        item->ActiveLayer().Push(*data);
        item->GuideData().Push(data);
      }
    }
    data->SetModified(true);
    changes.Publish();
  } catch (...) {
    // The gesture has not begun here, so only the mover needs clearing; the block goes with its
    // unique_ptr.
    FMover.Stop();
    throw;
  }
  FGesture.Begin(std::move(document), std::move(block));
  FStartPos = startPos;
  // A stop without any update then applies a zero offset, which leaves the guide where it started.
  FLastPos = {};
  if (showQuickInfo)
    FGesture.ShowQuickInfo([this] { return QuickInfoText(); });
}

void TMoveToolMoveGuide::UpdateMoving(int32_t, TPoint pos) {
  if (!IsMoving())
    return;
  // The difference of two 32-bit coordinates can overflow, so it is taken in 64 bits. A start at
  // (40, 10) and a position of (55, 4) give (15, -6).
  FLastPos = {Saturated(int64_t(pos.X) - FStartPos.X), Saturated(int64_t(pos.Y) - FStartPos.Y)};
  const TRect area = FMover.MoveTo(FLastPos);
  // Follows the move because the text reads the guide's position from the grid.
  FGesture.UpdateQuickInfo();
  Repaint(area);
}

TMoveToolEventHandlerUpdateInfo TMoveToolMoveGuide::StopMoving(int32_t documentID) {
  if (!IsMoving())
    return {};
  // Whatever raises below, the gesture ends: the interface comes back and the state resets.
  struct TEnd {
    TMoveToolMoveGuide& Work;
    ~TEnd() { Work.Reset(); }
  } end{*this};
  FGesture.HideQuickInfo();
  TDocumentData* data = FGesture.OpenData(documentID);
  // Declared after the guard and so destroyed before it: the scope closes while the gesture still
  // holds the document.
  TDocumentChangesScope changes(data ? FGesture.Document() : nullptr, FServices.Messenger);
  // Repeating the last offset does not shift the guide further, as the mover counts from the start
  // position.
  const TRect area = FMover.MoveTo(FLastPos);
  // Read before Stop, which sets the offset back to zero.
  const TPoint offset = FMover.AdjustedOffset();
  FMover.Stop();
  if (!data)
    return {};
  data->Events().Add(std::make_shared<TMoveToolGuideEventsItem>(FGuideToMove, offset));
  // Released here rather than in Reset, so that the changes are published with the interface
  // already back.
  FGesture.Unblock();
  changes.Publish();
  Repaint(area);
  FServices.Documents->Update(documentID);
  // The ID list is empty because no layer moved.
  return {{}, {TMoveToolUpdate::History}};
}

void TMoveToolMoveGuide::Reset() {
  FMover.Stop();
  FGesture.End();
  FStartPos = {};
  FLastPos = {};
  FGuideToMove = -1;
}

void TMoveToolMoveGuide::Repaint(const TRect& area) const {
  // The mover returns viewport coordinates, so the update must be a viewport one too.
  if (!area.IsEmpty() && FGesture.Document())
    FGesture.Document()->Update(InflatedRect(area, 4), TDocumentUpdateOption::Viewport);
}

QString TMoveToolMoveGuide::QuickInfoText() const {
  const TDocumentData* data = FGesture.Document() ? FGesture.Document()->Data() : nullptr;
  // Called again during the drag, so the document, its data and the guide are looked up anew each
  // time.
  if (!data || FGuideToMove < 0 || FGuideToMove >= data->Grid().GuidesCount())
    return {};
  const TZTKGuideItem guide = data->Grid().GetGuide(FGuideToMove);
  const QString format =
      guide.Orientation == TZTKGuideOrientation::Vertical ? QStringLiteral("X: %d %s") : QStringLiteral("Y: %d %s");
  return ToolText(*FServices.Localization, format,
                  {QString::number(guide.Position), FServices.Localization->TranslateText(QStringLiteral("pixels"))});
}
