/*
 * Zoom commands and mouse gestures share one document view and are kept apart by FToolInUse. A
 * press accepted by BeginPress sets the flag and goes to the event handler, which also gets the
 * moves and the release of that gesture. Until the release clears the flag, IdleActiveDocument
 * yields null and the commands do nothing. Actual pixels, fit and print size set the scale here
 * and finish in CenterAndShow; the other commands leave the zooming to FHelper.
 */
#include "tools/Velmira.Tools.Zoom.h"

#include "document/Core.DocumentData.h"
#include "tools/Velmira.Tools.h"

TZoomTool::TZoomTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                     std::shared_ptr<IPreferences> preferences, std::shared_ptr<IQuickInfo> quickInfo,
                     std::shared_ptr<ILocalization> localization, std::shared_ptr<IUserInteraction> userInteraction)
    : TZoomToolBase(std::move(documents), std::move(messenger), std::move(preferences), std::move(quickInfo),
                    std::move(localization), std::move(userInteraction)) {}

void TZoomTool::Initialize() {
  TZoomToolBase::Initialize();
  // The mouse methods use the handler without a null check, so this must run before the first
  // press.
  FEventHandler = std::make_unique<TZoomToolEventHandler>(*this, FHelper);
}

bool TZoomTool::LoadSession(const TSessionValues& values) {
  try {
    FSettings.LoadFromSession(values);
  } catch (...) {
    return false;
  }
  return true;
}

bool TZoomTool::SaveSession(TSessionValues& values) {
  try {
    FSettings.SaveToSession(values);
  } catch (...) {
    return false;
  }
  return true;
}

void TZoomTool::Reset() {
  FSettings.SetDirection(TZoomToolDirection::ZoomIn);
  TBaseTool::Reset();
}

std::shared_ptr<IDocument> TZoomTool::IdleActiveDocument() const {
  return FToolInUse ? nullptr : FDocuments->GetActive();
}

void TZoomTool::CenterAndShow(IDocument& document) {
  document.Center();
  // The callers set the scale first. The quick info reads it back from the document, so it shows
  // the scale in effect after the change.
  FDocuments->Update(document.ID());
  document.Update(WholeDocumentArea, TDocumentUpdateOption::Repaint);
  FHelper.ShowQuickInfo(document.GetScale());
}

void TZoomTool::ActualPixels() {
  if (const std::shared_ptr<IDocument> document = IdleActiveDocument()) {
    document->SetScale(1.0f);
    CenterAndShow(*document);
  }
}

void TZoomTool::FitOnScreen() {
  if (const std::shared_ptr<IDocument> document = IdleActiveDocument()) {
    document->Fit(true);
    CenterAndShow(*document);
  }
}

void TZoomTool::PrintSize() {
  if (const std::shared_ptr<IDocument> document = IdleActiveDocument()) {
    const int32_t dpi = document->Data() ? document->Data()->Dpi() : 0;
    // One image pixel per point of 1/72 inch: 300 dpi gives 0.24, 72 dpi gives 1. The literal 72.0
    // keeps the division out of integers, where 72 / 300 would be 0. Without data or a positive
    // dpi the scale is 1.
    document->SetScale(dpi >= 1 ? float(72.0 / dpi) : 1.0f);
    CenterAndShow(*document);
  }
}

void TZoomTool::ZoomTo(float scale) {
  if (const std::shared_ptr<IDocument> document = IdleActiveDocument())
    FHelper.ZoomDocument(document->ID(), scale);
}

void TZoomTool::Step(TZoomToolDirection direction, const TPoint* scrollPos) {
  const std::shared_ptr<IDocument> document = IdleActiveDocument();
  if (!document)
    return;
  FHelper.ZoomDocument(document->ID(), direction);
  // The scroll comes after the zoom, so the position applies at the new scale.
  if (scrollPos)
    FHelper.ScrollDocument(document->ID(), *scrollPos, false);
}

void TZoomTool::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  if (!BeginPress(documentID, data))
    return;
  // Set before the handler runs, so the zoom commands are already refused while it handles the
  // press.
  FToolInUse = true;
  FEventHandler->MouseDown(documentID, data);
}

void TZoomTool::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (InGesture(documentID, data))
    FEventHandler->MouseMove(documentID, data);
}

void TZoomTool::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (InGesture(documentID, data)) {
    FEventHandler->MouseUp(documentID, data);
    // Cleared only after the handler has seen the release.
    FToolInUse = false;
  }
  // Outside the test, so a release that ends no gesture gets here too.
  ShowPopupMenu(data);
}

void TZoomTool::MouseCursor(int32_t, const TToolMouseEventData& data, TCustomCursor& cursor) {
  cursor = FHelper.GetZoomDirection(data) == TZoomToolDirection::ZoomIn ? TCustomCursor::ZoomToolIn
                                                                       : TCustomCursor::ZoomToolOut;
}

void RegisterZoomToolTypes() { RegisterTool<TZoomTool, IZoomTool>(QStringLiteral("TZoomTool")); }
