#pragma once
// The perspective grid tool's drag: what a press hits within 10 screen pixels (point 1, the
// horizon through it, point 2, the horizontal and the vertical line through point 2), moving
// it as the pointer moves, the position shown in the quick-info box, and one undo step per drag
// that moved something.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.QuickInfo.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <QString>

#include <cstdint>
#include <memory>

class TDocumentData;

enum class TPerspectiveGridDragItem : uint8_t { None, P1Point, P1Line, P2Point, P2Line, P3Line };

// Opens one undo step "Perspective Grid tool" that keeps the grid as it is now.
void AddPerspectiveGridHistory(TDocumentData& data, const ILocalization& localization);

class TPerspectiveGridToolEventHandler {
public:
  TPerspectiveGridToolEventHandler(std::shared_ptr<IDocuments> documents, std::shared_ptr<IQuickInfo> quickInfo,
                                   std::shared_ptr<ILocalization> localization);

  // What p (document pixels) hits on the document's visible grid; None on a hidden one.
  TPerspectiveGridDragItem HitTest(int32_t documentID, TPoint p) const;
  bool CanHandle(int32_t documentID, TPoint p) const { return HitTest(documentID, p) != TPerspectiveGridDragItem::None; }
  // Handle shapes for points, horizontal lines and the vertical line; No elsewhere.
  TCustomCursor MouseCursor(int32_t documentID, TPoint p) const;

  void MouseDown(int32_t documentID, const TToolMouseEventData& data);
  void MouseMove(int32_t documentID, const TToolMouseEventData& data);
  void MouseUp(int32_t documentID, const TToolMouseEventData& data);

  TPerspectiveGridDragItem DragItem() const { return FDragItem; }
  // Whether the drag has not moved anything yet.
  bool NeedUndo() const { return FNeedUndo; }
  // The dragged point's "X: %d pixels" and "Y: %d pixels"; empty without the active document.
  QString GetQuickInfoText() const;

private:
  void MoveDragItem(int32_t documentID, TPoint p);

  TPerspectiveGridDragItem FDragItem = TPerspectiveGridDragItem::None;
  bool FNeedUndo = true;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<IQuickInfo> FQuickInfo;
  std::shared_ptr<ILocalization> FLocalization;
};
