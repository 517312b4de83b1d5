/*
 * The document passes angle, repaint and coordinate requests on to a viewer it refers to but does
 * not own, and keeps options and counts for tests to read. The service maps IDs to shared
 * documents and tracks one active ID, which Add, Remove and SetActive can change.
 */
#include "tests/support/Velmira.StandIn.Documents.h"

#include "view/ZTK.ImageRotatingViewer.h"

TStandInDocument::TStandInDocument(int32_t id, TDocumentData& data, TZTKCustomImageRotatingViewer& viewer)
    : FID(id), FData(data), FViewer(viewer) {}

// DisableCount is a nesting depth: Disable, Disable, Enable leaves it at 1. Other options are
// recorded without touching it.
void TStandInDocument::Select(TDocumentSelectOption option) {
  Selects.push_back(option);
  if (option == TDocumentSelectOption::Disable)
    ++DisableCount;
  else if (option == TDocumentSelectOption::Enable)
    --DisableCount;
}

int32_t TStandInDocument::GetAngle() const { return FViewer.Angle(); }

void TStandInDocument::SetAngle(int32_t value) { FViewer.SetAngle(value); }

void TStandInDocument::Update(const TRect& area, TDocumentUpdateOption) {
  ++UpdateCount;
  // The whole-document value is answered by repainting just the visible viewport; any other area
  // is taken in image coordinates.
  if (area == WholeDocumentArea)
    FViewer.Repaint(FViewer.GetViewportRect(), TZTKImageCoordinates::Viewport);
  else
    FViewer.Repaint(area, TZTKImageCoordinates::Image);
}

TPoint TStandInDocument::Convert(TPoint point, TDocumentConvertOption option) {
  switch (option) {
    case TDocumentConvertOption::DocumentToViewport:
      return FViewer.BitmapToControl(point, TRectRounding::Closest);
    case TDocumentConvertOption::ViewportToDocument:
      return FViewer.ControlToBitmap(point, TRectRounding::Inside);
    case TDocumentConvertOption::RotateViewport:
      return FViewer.RotateViewportPoint(point);
    case TDocumentConvertOption::ViewportToScreen: {
      const QPoint screen = FViewer.mapToGlobal(QPoint(point.X, point.Y));
      return {screen.x(), screen.y()};
    }
    case TDocumentConvertOption::ScreenToDocument: {
      const QPoint local = FViewer.mapFromGlobal(QPoint(point.X, point.Y));
      return FViewer.ControlToBitmap({local.x(), local.y()}, TRectRounding::Inside);
    }
  }
  return point;
}

void TStandInDocuments::Add(std::shared_ptr<IDocument> document) {
  // Read before the move below empties the pointer.
  const int32_t id = document->ID();
  FDocuments[id] = std::move(document);
  if (FActive == NoDocumentID)
    FActive = id;
}

void TStandInDocuments::Remove(int32_t id) {
  FDocuments.erase(id);
  // No other document takes over: with 1 and 2 open and 1 active, removing 1 leaves none active
  // until SetActive or the next Add.
  if (FActive == id)
    FActive = NoDocumentID;
}

std::shared_ptr<IDocument> TStandInDocuments::Get(int32_t id) {
  const auto found = FDocuments.find(id);
  return found != FDocuments.end() ? found->second : nullptr;
}

std::vector<std::shared_ptr<IDocument>> TStandInDocuments::GetAll() {
  std::vector<std::shared_ptr<IDocument>> all;
  // The map is sorted by key, so documents come in ascending ID order, not in the order they were
  // added.
  for (const auto& [id, document] : FDocuments)
    all.push_back(document);
  return all;
}

void TStandInDocuments::Update(int32_t id) {
  if (FDocuments.contains(id))
    FMessenger->SendMessage(this, std::make_unique<TDocumentsUpdatedMessage>(id));
}
