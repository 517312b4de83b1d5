/*
 * Delivers view events to the tools and stops their exceptions from reaching the caller. Key,
 * document, viewer and layer events, and the pointer entering or leaving, go to the active tool if
 * it offers the matching facet; presses, moves, releases and cursor queries go to the tool the
 * caller passes in. The last key press is kept between calls and merged into those mouse events
 * until a key is released.
 */
#include "tools/view/DocumentFrameUnit.ToolsEventHelper.h"

#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"

#include <QCursor>

using Log = TLog<TToolsEventHelper>;

TToolsEventHelper::TToolsEventHelper(std::shared_ptr<ITools> tools, std::shared_ptr<IErrorHandler> errorHandler,
                                     std::shared_ptr<ICustomCursor> customCursor,
                                     std::shared_ptr<IDocuments> documents)
    : FTools(std::move(tools)),
      FErrorHandler(std::move(errorHandler)),
      FCustomCursor(std::move(customCursor)),
      FDocuments(std::move(documents)) {}

// Catches everything, including exceptions not derived from std::exception, and reports one
// general error code. Nothing is rethrown, so code after a guarded call still runs, and whatever
// the tool wrote to reference arguments before throwing stays written.
template <class F>
void TToolsEventHelper::Guarded(F&& call) {
  try {
    call();
  } catch (...) {
    FErrorHandler->ShowError(TErrorCode::ExecuteCommand);
  }
}

template <class TFacet>
std::shared_ptr<TFacet> TToolsEventHelper::GetActiveToolFacet() const {
  // The active tool is fetched again by its name, and the result is then asked for the facet. Null
  // is an ordinary answer here, which SendToActive takes as nothing to do.
  const std::shared_ptr<ITool> active = FTools->GetActive();
  return active ? ToolFacet<TFacet>(FTools->GetTool(active->Name())) : nullptr;
}

template <class TFacet, class F>
void TToolsEventHelper::SendToActive(F&& call) {
  Guarded([&] {
    // The local shared pointer keeps the tool alive until the call returns, even if the call makes
    // another tool active.
    if (const std::shared_ptr<TFacet> facet = GetActiveToolFacet<TFacet>())
      call(*facet);
  });
}

TToolMouseEventData TToolsEventHelper::WithKeyboard(const TToolMouseEventData& data) const {
  return TToolMouseEventData::WithKeyboardData(data, FLastKeyboardEventData);
}

void TToolsEventHelper::SendMouseEnterToActive(int32_t documentID) {
  Log::Verbose("SendMouseEnterToActive: %d", documentID);
  SendToActive<IToolMouseEvents>([&](IToolMouseEvents& tool) { tool.MouseEnter(documentID); });
}

void TToolsEventHelper::SendMouseLeaveToActive(int32_t documentID) {
  Log::Verbose("SendMouseLeaveToActive: %d", documentID);
  SendToActive<IToolMouseEvents>([&](IToolMouseEvents& tool) { tool.MouseLeave(documentID); });
}

void TToolsEventHelper::SendMouseDown(const std::shared_ptr<IToolMouseEvents>& tool, int32_t documentID,
                                      const TToolMouseEventData& data) {
  Log::Verbose("SendMouseDown: %d", documentID);
  if (!tool)
    return;
  Guarded([&] {
    // Works on a copy because straightening the view rewrites the positions, and the caller's data
    // is const.
    TToolMouseEventData copy = data;
    // Has to come before MouseDown, so that the tool gets the press in the coordinates of the view
    // as it then stands.
    EnsureUnrotatedView(*tool, documentID, copy);
    tool->MouseDown(documentID, WithKeyboard(copy));
  });
}

// Turns the view back to angle 0 for a tool whose options lack SupportsRotateView, as those of the
// selection transform do. A receiver that is not an ITool has no options to ask, so its view is
// left alone.
void TToolsEventHelper::EnsureUnrotatedView(IToolMouseEvents& tool, int32_t documentID, TToolMouseEventData& data) {
  const ITool* asTool = dynamic_cast<const ITool*>(&tool);
  if (!asTool || asTool->GetOptions().Contains(TToolOption::SupportsRotateView))
    return;
  const std::shared_ptr<IDocument> document = FDocuments->Get(documentID);
  // With the view already upright, the positions delivered with the event stay as they are.
  if (!document || document->GetAngle() == 0)
    return;
  document->SetAngle(0);
  FDocuments->Update(documentID);
  document->Update(WholeDocumentArea, TDocumentUpdateOption::Repaint);
  // After the turn a different document pixel lies under the pointer, so the old positions no
  // longer hold. The pointer is read afresh in screen coordinates and converted, which must follow
  // SetAngle; the viewport position is then derived from the document position so that the two
  // agree.
  const QPoint screen = QCursor::pos();
  data.DocumentPos = document->Convert({screen.x(), screen.y()}, TDocumentConvertOption::ScreenToDocument);
  data.ViewportPos = document->Convert(data.DocumentPos, TDocumentConvertOption::DocumentToViewport);
}

void TToolsEventHelper::SendMouseMove(const std::shared_ptr<IToolMouseEvents>& tool, int32_t documentID,
                                      const TToolMouseEventData& data) {
  Log::Verbose("SendMouseMove: %d", documentID);
  // Only a press straightens the view; moves and releases pass their positions on unchanged.
  if (tool)
    Guarded([&] { tool->MouseMove(documentID, WithKeyboard(data)); });
}

void TToolsEventHelper::SendMouseUp(const std::shared_ptr<IToolMouseEvents>& tool, int32_t documentID,
                                    const TToolMouseEventData& data) {
  Log::Verbose("SendMouseUp: %d", documentID);
  if (tool)
    Guarded([&] { tool->MouseUp(documentID, WithKeyboard(data)); });
}

TCursor TToolsEventHelper::GetMouseCursor(const std::shared_ptr<IToolMouseEvents>& tool, int32_t documentID,
                                                  const TToolMouseEventData& data) {
  Log::Verbose("GetMouseCursor: %d", documentID);
  // This value remains if there is no tool, if the tool throws before choosing, or if it leaves
  // the cursor alone, as the transform tools do without a document.
  TCustomCursor cursor = TCustomCursor::No;
  if (tool)
    Guarded([&] { tool->MouseCursor(documentID, WithKeyboard(data), cursor); });
  return FCustomCursor->Get(cursor);
}

void TToolsEventHelper::SendKeyDownToActive(int32_t documentID, const TToolKeyboardEventData& data) {
  Log::Verbose("SendKeyDownToActive: %d", documentID);
  // Stored before the tool is called and whether or not one is active, so later mouse events carry
  // the key in any case.
  FLastKeyboardEventData = data;
  SendToActive<IToolKeyboardEvents>([&](IToolKeyboardEvents& tool) { tool.KeyboardDown(documentID, data); });
}

void TToolsEventHelper::SendKeyUpToActive(int32_t documentID, const TToolKeyboardEventData& data) {
  Log::Verbose("SendKeyUpToActive: %d", documentID);
  SendToActive<IToolKeyboardEvents>([&](IToolKeyboardEvents& tool) { tool.KeyboardUp(documentID, data); });
  // Cleared last, and reached even if the tool throws, because Guarded swallows the exception.
  // Mouse events from here on carry no key.
  FLastKeyboardEventData.Clear();
}

// canClose goes through by reference and keeps the caller's value unless the tool changes it. The
// transform tools set it to false while in use; with no active tool nothing objects.
void TToolsEventHelper::SendDocumentCloseToActive(int32_t documentID, bool& canClose) {
  Log::Verbose("SendDocumentCloseToActive: %d", documentID);
  SendToActive<IToolDocumentEvents>([&](IToolDocumentEvents& tool) { tool.DocumentClose(documentID, canClose); });
}

void TToolsEventHelper::SendDocumentChangedToActive(int32_t prevDocumentID, int32_t newDocumentID) {
  Log::Verbose("SendDocumentChangedToActive: %d -> %d", prevDocumentID, newDocumentID);
  SendToActive<IToolDocumentEvents>(
      [&](IToolDocumentEvents& tool) { tool.DocumentChanged(prevDocumentID, newDocumentID); });
}

void TToolsEventHelper::SendDocumentUpdatedToActive(int32_t documentID) {
  Log::Verbose("SendDocumentUpdatedToActive: %d", documentID);
  SendToActive<IToolDocumentEvents>([&](IToolDocumentEvents& tool) { tool.DocumentUpdated(documentID); });
}

// Resizing, scrolling, scaling and rotating share the facet IToolViewerEvents, so a tool without
// it hears of none of them.
void TToolsEventHelper::SendViewerResizedToActive(int32_t documentID) {
  Log::Verbose("SendViewerResizedToActive: %d", documentID);
  SendToActive<IToolViewerEvents>([&](IToolViewerEvents& tool) { tool.ViewerResized(documentID); });
}

void TToolsEventHelper::SendViewerScrolledToActive(int32_t documentID) {
  Log::Verbose("SendViewerScrolledToActive: %d", documentID);
  SendToActive<IToolViewerEvents>([&](IToolViewerEvents& tool) { tool.ViewerScrolled(documentID); });
}

void TToolsEventHelper::SendViewerScaledToActive(int32_t documentID) {
  Log::Verbose("SendViewerScaledToActive: %d", documentID);
  SendToActive<IToolViewerEvents>([&](IToolViewerEvents& tool) { tool.ViewerScaled(documentID); });
}

void TToolsEventHelper::SendViewerRotatedToActive(int32_t documentID) {
  Log::Verbose("SendViewerRotatedToActive: %d", documentID);
  SendToActive<IToolViewerEvents>([&](IToolViewerEvents& tool) { tool.ViewerRotated(documentID); });
}

void TToolsEventHelper::SendLayerChangedToActive(int32_t documentID, int32_t oldIndex, int32_t newIndex) {
  Log::Verbose("SendLayerChangedToActive: %d (%d->%d)", documentID, oldIndex, newIndex);
  SendToActive<IToolLayerEvents>([&](IToolLayerEvents& tool) { tool.LayerChanged(documentID, oldIndex, newIndex); });
}

// A single instance matters because the last key press is stored in it: a key reported by one
// caller reaches mouse events sent by another.
void RegisterToolsEventHelperTypes() { TTypesRegistry::Add<TToolsEventHelper, TToolsEventHelper>().AsSingleton(); }
