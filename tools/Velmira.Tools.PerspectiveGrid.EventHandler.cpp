/*
 * Tracks one drag of a grid point or line from press to release. The press stores what HitTest
 * found in FDragItem, each move writes the pointer position into the grid, and the release sets
 * the item back to None, which stands for no drag. The cursor comes from the same hit test as the
 * press, so the two agree. FNeedUndo puts off the undo step until the first move, so a plain click
 * adds none.
 */
#include "tools/Velmira.Tools.PerspectiveGrid.EventHandler.h"

#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.PersGridProperties.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.Base.Text.h"

#include <cstdlib>

namespace {

using D = TPerspectiveGridDragItem;

// The difference is taken in 64 bits, so coordinates at opposite ends of the int32_t range cannot
// overflow it.
bool Near(int32_t a, int32_t b, int64_t d) { return std::llabs(int64_t(a) - b) <= d; }

}  // namespace

void AddPerspectiveGridHistory(TDocumentData& data, const ILocalization& localization) {
  THistory& history = data.History();
  THistoryItem* item =
      history.BeginAdd(localization.TranslateText(QStringLiteral("Perspective Grid tool")), THistoryEntryKind::PersGridTool);
  // Without an item EndAdd is skipped as well, and the caller's change goes ahead with no undo
  // step.
  if (!item)
    return;
  item->PersGridProperties().Push(&data);
  history.EndAdd();
}

TPerspectiveGridToolEventHandler::TPerspectiveGridToolEventHandler(std::shared_ptr<IDocuments> documents,
                                                                   std::shared_ptr<IQuickInfo> quickInfo,
                                                                   std::shared_ptr<ILocalization> localization)
    : FDocuments(std::move(documents)), FQuickInfo(std::move(quickInfo)), FLocalization(std::move(localization)) {}

TPerspectiveGridDragItem TPerspectiveGridToolEventHandler::HitTest(int32_t documentID, TPoint p) const {
  std::shared_ptr<IDocument> document;
  const TDocumentData* data = GetDocumentAndData(*FDocuments, documentID, document);
  if (!data || !data->Grid().PerspectiveVisible())
    return D::None;
  // 10 screen pixels in document pixels.
  const int64_t d = RoundToInt64(10.0 / document->GetScale());
  const TPoint p1 = data->Grid().PerspectivePoint1(), p2 = data->Grid().PerspectivePoint2();
  // The order settles overlaps: a point comes before the line through it, since the line's test
  // matches there too, and point 1 with its horizon comes before point 2. At scale 2, d is 5: with
  // point 1 at (100, 50), a press at (103, 48) hits the point and one at (300, 48) the horizon.
  if (Near(p.X, p1.X, d) && Near(p.Y, p1.Y, d))
    return D::P1Point;
  if (Near(p.Y, p1.Y, d))
    return D::P1Line;
  if (Near(p.X, p2.X, d) && Near(p.Y, p2.Y, d))
    return D::P2Point;
  if (Near(p.Y, p2.Y, d))
    return D::P2Line;
  if (Near(p.X, p2.X, d))
    return D::P3Line;
  return D::None;
}

TCustomCursor TPerspectiveGridToolEventHandler::MouseCursor(int32_t documentID, TPoint p) const {
  switch (HitTest(documentID, p)) {
    case D::P1Point:
    case D::P2Point: return TCustomCursor::PerspectiveGridTool;
    case D::P1Line:
    case D::P2Line: return TCustomCursor::MoveToolHorizontal;
    case D::P3Line: return TCustomCursor::MoveToolVertical;
    case D::None: break;
  }
  return TCustomCursor::No;
}

void TPerspectiveGridToolEventHandler::MoveDragItem(int32_t documentID, TPoint p) {
  std::shared_ptr<IDocument> document;
  TDocumentData* data = GetDocumentAndData(*FDocuments, documentID, document);
  if (!data || FDragItem == D::None)
    return;
  TGridAccess& grid = data->Grid();
  TPoint p1 = grid.PerspectivePoint1(), p2 = grid.PerspectivePoint2();
  switch (FDragItem) {
    case D::P1Point: p1 = p; break;
    // A line moves one coordinate only; the other one of its point stays as it was.
    case D::P1Line: p1.Y = p.Y; break;
    case D::P2Point: p2 = p; break;
    case D::P2Line: p2.Y = p.Y; break;
    case D::P3Line: p2.X = p.X; break;
    case D::None: break;
  }
  grid.SetPerspectivePoint1(p1);
  grid.SetPerspectivePoint2(p2);
  // The grid follows the pointer at once; the change set published at the release comes later.
  if (grid.PerspectiveVisible())
    document->Update(WholeDocumentArea, TDocumentUpdateOption::Repaint);
}

QString TPerspectiveGridToolEventHandler::GetQuickInfoText() const {
  const TDocumentData* data = GetDocumentData(*FDocuments, GetActiveDocumentID(*FDocuments));
  if (!data)
    return QString();
  // P3Line falls to point 2 here, as dragging that line moves point 2's X.
  const bool first = FDragItem == D::P1Point || FDragItem == D::P1Line;
  const TPoint p = first ? data->Grid().PerspectivePoint1() : data->Grid().PerspectivePoint2();
  const QString pixels = FLocalization->TranslateText(QStringLiteral("pixels"));
  return ToolText(*FLocalization, QStringLiteral("X: %d %s"), {QString::number(p.X), pixels}) + QStringLiteral("\r\n") +
         ToolText(*FLocalization, QStringLiteral("Y: %d %s"), {QString::number(p.Y), pixels});
}

void TPerspectiveGridToolEventHandler::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  FNeedUndo = true;
  FDragItem = HitTest(documentID, data.DocumentPos);
  if (FDragItem != D::None)
    FQuickInfo->Show(TQuickInfoStyle::StayOnTop, [this] { return GetQuickInfoText(); });
}

void TPerspectiveGridToolEventHandler::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (FDragItem == D::None)
    return;
  if (FNeedUndo) {
    // Added before MoveDragItem, so undo returns to the grid as it stood before the drag. Later
    // moves find the flag false and belong to the same step.
    if (TDocumentData* document = GetDocumentData(*FDocuments, documentID))
      AddPerspectiveGridHistory(*document, *FLocalization);
    FNeedUndo = false;
  }
  MoveDragItem(documentID, data.DocumentPos);
  // Comes after the move, since the text is read from the grid.
  FQuickInfo->Update();
}

void TPerspectiveGridToolEventHandler::MouseUp(int32_t, const TToolMouseEventData&) {
  if (FDragItem == D::None)
    return;
  FQuickInfo->Hide();
  FDragItem = D::None;
}
