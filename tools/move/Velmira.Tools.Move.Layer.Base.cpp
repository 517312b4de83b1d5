/*
 * Drives a layer drag whose history entry and event item come from a derived class. The mover
 * places the layers and returns the changed area, which goes straight to the document or through
 * the repainter when LimitFps is set. A start takes effect only once the gesture begins, and
 * updates and the stop depend on that. The stop applies the last offset again, records the result
 * and resets the state the calls share.
 */
#include "tools/move/Velmira.Tools.Move.Layer.Base.h"

#include "document/Core.DocumentData.ChangesScope.h"
#include "document/Core.DocumentData.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.Base.Text.h"
#include "tools/Velmira.Tools.Helpers.h"

#include <algorithm>
#include <utility>

namespace {

// Whether a layer or group can move: not locked itself, and a group with members only while
// one of them is unlocked.
bool CanMove(const TPixelLayer& layer) {
  // A lock on the group itself wins over unlocked members.
  if (IsPositionLocked(layer))
    return false;
  const auto* group = dynamic_cast<const TGroupLayer*>(&layer);
  if (!group || group->LinkedLayers().empty())
    return true;
  // One unlocked member is enough: with one locked and one unlocked, the group starts and the
  // mover skips the locked one.
  return std::any_of(group->LinkedLayers().begin(), group->LinkedLayers().end(),
                     [](const TPixelLayer* member) { return !IsPositionLocked(*member); });
}


}  // namespace

// The repainter is built from FServices, not from the moved parameter, so FServices must stay
// declared before FRepainter.
TMoveToolMoveLayerBase::TMoveToolMoveLayerBase(TMoveToolServices services, TMoveToolMoveLayerRepainter::TNow now)
    : FServices(std::move(services)), FRepainter(*FServices.Preferences, std::move(now)) {}

void TMoveToolMoveLayerBase::StartMoving(int32_t documentID, TPixelLayer* layer, TPoint startPos,
                                         TMoveToolMoveLayerOptions options) {
  if (IsMoving())
    return;
  std::shared_ptr<IDocument> document = GetDocumentIntf(*FServices.Documents, documentID);
  TDocumentData* data = document ? document->Data() : nullptr;
  if (!data || !layer)
    return;
  // Set before AddHistoryEntry so that derived classes can read it through LayerToMove; the
  // failing paths below put null back.
  FLayerToMove = layer;
  const bool movable = CanMove(*layer);
  FIsLocked = !movable;
  FOptions = options;
  if (movable)
    FMover.Start(document, *layer);
  // A group without members passes CanMove but leaves the mover's list empty, so it is dropped
  // here without counting as locked. Stop also releases the document the mover has taken by then.
  if (!movable || !FMover.GetStarted()) {
    FMover.Stop();
    FLayerToMove = nullptr;
    return;
  }
  // Released again should anything below raise; kept for the gesture otherwise.
  auto block = std::make_unique<TMoveToolInteractionBlock>(FServices.UserInteraction);
  try {
    TDocumentChangesScope changes(document, FServices.Messenger);
    // Runs before the active layer changes, so the entry still sees the layer that was active
    // until now.
    AddHistoryEntry(*data);
    if (data->Layer().Active() != layer)
      data->Layer().SetActive(layer);
    data->SetModified(true);
    changes.Publish();
  } catch (...) {
    FMover.Stop();
    FLayerToMove = nullptr;
    throw;
  }
  // The document is copied because the repainter may need it below.
  FGesture.Begin(document, std::move(block));
  FStartPos = startPos;
  FLastPos = {};
  if (options.Contains(TMoveToolMoveLayerOption::QuickInfo))
    FGesture.ShowQuickInfo([this] { return QuickInfoText(); });
  if (options.Contains(TMoveToolMoveLayerOption::LimitFps))
    FRepainter.Start(document);
}

void TMoveToolMoveLayerBase::UpdateMoving(int32_t, TPoint pos, bool snapToBounds) {
  if (!IsMoving())
    return;
  // Measured from the start of the drag, not from the previous step, and in 64 bits so that
  // distant points cannot overflow. From (10, 10) to (25, 4) is (15, -6).
  FLastPos = {Saturated(int64_t(pos.X) - FStartPos.X), Saturated(int64_t(pos.Y) - FStartPos.Y)};
  // Comes before the quick info, which reads the layer's new location.
  const TChangedArea area = FMover.MoveTo(FLastPos, SnapAllowed(snapToBounds));
  FGesture.UpdateQuickInfo();
  if (FOptions.Contains(TMoveToolMoveLayerOption::LimitFps))
    FRepainter.InvalidateRepaintDocument(area);
  else
    Repaint(area);
}

TMoveToolEventHandlerUpdateInfo TMoveToolMoveLayerBase::StopMoving(int32_t documentID, bool snapToBounds) {
  if (!IsMoving())
    return {};
  // Whatever raises below, the gesture ends: the interface comes back and the state resets.
  struct TEnd {
    TMoveToolMoveLayerBase& Work;
    ~TEnd() { Work.Reset(); }
  } end{*this};
  FGesture.HideQuickInfo();
  TDocumentData* data = FGesture.OpenData(documentID);
  // Destroyed before the guard above, so the scope closes before Reset ends the gesture. Without
  // open data it gets a null document.
  TDocumentChangesScope changes(data ? FGesture.Document() : nullptr, FServices.Messenger);
  // Snapping is decided anew here, so the value passed to the stop, not that of the last step,
  // settles the final place.
  const TChangedArea area = FMover.MoveTo(FLastPos, SnapAllowed(snapToBounds));
  // The IDs and the offset are taken before Stop, which empties both the list and the offset.
  const std::vector<int32_t> ids = FMover.GetAllLayerID();
  const TPoint offset = FMover.AdjustedOffset();
  FMover.Stop();
  if (!data)
    return {};
  AddEventsItem(*data, offset);
  FGesture.Unblock();
  changes.Publish();
  if (FOptions.Contains(TMoveToolMoveLayerOption::LimitFps)) {
    // Handed over before the repainter stops, so that the final area is not left out.
    FRepainter.InvalidateRepaintDocument(area);
    FRepainter.Stop();
  } else {
    Repaint(area);
  }
  FServices.Documents->Update(documentID);
  return {ids, {TMoveToolUpdate::LayerPreviews, TMoveToolUpdate::History, TMoveToolUpdate::NavigatorPreview}};
}

// Also runs after a normal stop, where the mover is already cleared and a second Stop changes
// nothing.
void TMoveToolMoveLayerBase::Reset() {
  FMover.Stop();
  FRepainter.Cancel();
  FGesture.End();
  FStartPos = {};
  FLastPos = {};
  FLayerToMove = nullptr;
}

bool TMoveToolMoveLayerBase::SnapAllowed(bool snapToBounds) const {
  if (!snapToBounds)
    return false;
  const TVariantValue value = FServices.Preferences->GetValue(TPreferencesEntry::SnapToBounds);
  // Only a stored false turns snapping off; a value that is not boolean counts as allowed.
  return !value.IsBoolean() || value.AsBoolean();
}

void TMoveToolMoveLayerBase::Repaint(const TChangedArea& area) {
  const std::shared_ptr<IDocument>& document = FGesture.Document();
  if (area.Layer.IsEmpty() || !document)
    return;
  // The invalidated area covers the layers alone. The repainted one below also takes in the
  // selection's outline and a wider margin.
  const TRect layer = InflatedRect(area.Layer, 1);
  document->Update(layer, TDocumentUpdateOption::Invalidate);
  document->Update(InflatedRect(UnionArea(layer, area.Selection), 4), TDocumentUpdateOption::Repaint);
}

QString TMoveToolMoveLayerBase::QuickInfoText() const {
  // For a group, the first unlocked member stands for the whole; without one, an empty rectangle
  // supplies the numbers.
  const TPixelLayer* layer = FMover.FirstMovable();
  const TRect place = layer ? RoundRect(layer->Location()) : TRect{};
  const QString pixels = FServices.Localization->TranslateText(QStringLiteral("pixels"));
  return ToolText(*FServices.Localization, QStringLiteral("X: %d %s"), {QString::number(place.Left), pixels}) +
         QStringLiteral("\r\n") +
         ToolText(*FServices.Localization, QStringLiteral("Y: %d %s"), {QString::number(place.Top), pixels});
}
