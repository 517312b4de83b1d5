/*
 * Carries one drag of a selection's outline from press to release. StartMoving checks that there
 * is a selection and takes the interface; UpdateMoving turns each pointer position into an offset
 * from the start position, hands it to FMover and repaints what changed; StopMoving applies the
 * last offset again, records it and gives the interface back. FIsMoving guards these steps, so an
 * update or a stop without a successful start does nothing, and a second start during a move is
 * ignored.
 */
#include "tools/selection/Velmira.Tools.Selection.Move.h"

#include "document/Core.DocumentData.ChangesScope.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.SelectionData.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.Base.Text.h"
#include "tools/Velmira.Tools.Helpers.h"
#include "tools/selection/Velmira.Tools.Selection.Move.EventsItem.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// The outline is drawn over the selection's edge; its width reaches this far beyond it.
constexpr int32_t OutlineMargin = 4;

// BeginAdd can answer null, and then no EndAdd is owed and nothing is stored.
void AddHistoryEntry(TDocumentData& data, const QString& caption) {
  THistory& history = data.History();
  THistoryItem* item = history.BeginAdd(caption, THistoryEntryKind::Default);
  if (!item)
    return;
  // Closes the entry on every way out, also when one of the pushes below throws, so that the
  // history is not left with an open entry.
  struct TEnd {
    THistory& History;
    ~TEnd() { History.EndAdd(); }
  } end{history};
  item->ActiveLayer().Push(data);
  item->SelectionData().Push(data, THistoryItemSelectionDataContents{THistoryItemSelectionDataContent::Location});
}

}  // namespace

TSelectionToolMoveSelection::TSelectionToolMoveSelection(TSelectionToolMoveServices services)
    : FServices(std::move(services)) {}

TSelectionToolMoveSelection::~TSelectionToolMoveSelection() {
  // A move cut short still gives the interface back.
  if (FIsMoving) {
    // The quick info's callback captures this, so it must not stay registered after the object is
    // gone.
    if (FQuickInfoShown)
      FServices.QuickInfo->Hide();
    FServices.UserInteraction->Unblock(BlockedInteractions);
  }
}

void TSelectionToolMoveSelection::StartMoving(int32_t documentID, TPoint startPos, bool showQuickInfo) {
  if (FIsMoving)
    return;
  std::shared_ptr<IDocument> document = GetDocumentIntf(*FServices.Documents, documentID);
  TDocumentData* data = document ? document->Data() : nullptr;
  if (!data)
    return;
  FIsMoving = HasSelection(data);
  if (!FIsMoving)
    return;
  TDocumentChangesScope changes(document, FServices.Messenger);
  // The local pointer is given away here, but data stays usable below because FMover now holds the
  // document.
  FMover.Start(std::move(document));
  FStartPos = startPos;
  FLastPos = {};
  FDocumentID = documentID;
  FServices.UserInteraction->Block(BlockedInteractions);
  AddHistoryEntry(*data, FServices.Localization->TranslateText(QStringLiteral("Move selection")));
  changes.Publish();
  FQuickInfoShown = showQuickInfo;
  if (showQuickInfo)
    FServices.QuickInfo->Show(TQuickInfoStyle::StayOnTop, [this] { return QuickInfoText(); });
}

void TSelectionToolMoveSelection::UpdateMoving(int32_t documentID, TPoint pos, bool snapToBounds) {
  if (!FIsMoving)
    return;
  // Widened to 64 bits before subtracting: 2,000,000,000 - (-2,000,000,000) would overflow 32
  // bits. The offset is measured from the start position, not from the previous update, so
  // snapping in one update does not add up in the next.
  FLastPos = {Saturated(int64_t(pos.X) - FStartPos.X), Saturated(int64_t(pos.Y) - FStartPos.Y)};
  const TRect r = FMover.MoveTo(FLastPos, SnapAllowed(snapToBounds));
  if (FQuickInfoShown)
    FServices.QuickInfo->Update();
  Repaint(documentID, r);
}

void TSelectionToolMoveSelection::StopMoving(int32_t documentID, bool snapToBounds) {
  if (!FIsMoving)
    return;
  if (FQuickInfoShown)
    FServices.QuickInfo->Hide();
  FQuickInfoShown = false;
  const std::shared_ptr<IDocument> document = GetDocumentIntf(*FServices.Documents, FDocumentID);
  TDocumentChangesScope changes(document, FServices.Messenger);
  // Applied once more because snapToBounds or the preference may differ from the last update, even
  // with the pointer at rest. AdjustedOffset is read after this call, so the event item gets the
  // snapped offset and not the raw FLastPos.
  const TRect r = FMover.MoveTo(FLastPos, SnapAllowed(snapToBounds));
  const TPoint offset = FMover.AdjustedOffset();
  FMover.Stop();
  // A document that lost its data during the move gets no event item, but the interface is still
  // unblocked below.
  if (TDocumentData* data = document ? document->Data() : nullptr) {
    data->Events().Add(std::make_shared<TSelectionToolMoveEventsItem>(offset));
    data->SetModified(true);
  }
  FServices.UserInteraction->Unblock(BlockedInteractions);
  changes.Publish();
  Repaint(documentID, r);
  FIsMoving = false;
  FStartPos = {};
  FLastPos = {};
  FDocumentID = NoDocumentID;
}

// Both the caller and the preference must agree; a preference that is missing its Boolean type
// counts as off.
bool TSelectionToolMoveSelection::SnapAllowed(bool snapToBounds) const {
  if (!snapToBounds)
    return false;
  const TVariantValue value = FServices.Preferences->GetValue(TPreferencesEntry::SnapToBounds);
  return value.IsBoolean() && value.AsBoolean();
}

// An area of (10, 20, 110, 70) is repainted as (6, 16, 114, 74). The empty area is left out first,
// since the margin would turn it into a real one.
void TSelectionToolMoveSelection::Repaint(int32_t documentID, const TRect& area) const {
  if (area.IsEmpty())
    return;
  if (const std::shared_ptr<IDocument> document = GetDocumentIntf(*FServices.Documents, documentID))
    document->Update({Saturated(int64_t(area.Left) - OutlineMargin), Saturated(int64_t(area.Top) - OutlineMargin),
                      Saturated(int64_t(area.Right) + OutlineMargin), Saturated(int64_t(area.Bottom) + OutlineMargin)},
                     TDocumentUpdateOption::Repaint);
}

// Looks the document up by ID on every call, so it answers an empty text once the document has no
// data.
QString TSelectionToolMoveSelection::QuickInfoText() const {
  const TDocumentData* data = GetDocumentData(*FServices.Documents, FDocumentID);
  if (!data)
    return {};
  const TRect location = RoundRect(data->Selection().Location());
  const QString pixels = FServices.Localization->TranslateText(QStringLiteral("pixels"));
  return ToolText(*FServices.Localization, QStringLiteral("X: %d %s"), {QString::number(location.Left), pixels}) +
         QStringLiteral("\r\n") + ToolText(*FServices.Localization, QStringLiteral("Y: %d %s"), {QString::number(location.Top), pixels});
}
