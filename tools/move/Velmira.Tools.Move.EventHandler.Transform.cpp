/*
 * Keeps at most one transform box, held in FOverlay, in step with the active layer. Activation and
 * the settings, document and layer notifications lead to UpdateOverlay, which builds a new box or
 * drops the old one; FActive stops notifications that arrive while the tool is inactive.
 * CancelInput hit-tests the box and passes a handle press on by message.
 */
#include "tools/move/Velmira.Tools.Move.EventHandler.Transform.h"

#include "core/contracts/Velmira.Interfaces.MoveTool.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.h"

TMoveToolEventHandlerTransform::~TMoveToolEventHandlerTransform() = default;

// Null is allowed and answers false. RGB8 and RGB16 carry no alpha, so a visible, filled RGB8
// layer still gets no box.
bool TMoveToolEventHandlerTransform::IsLayerFramed(const TPixelLayer* layer) {
  if (!layer || layer->Style() != TLayerStyle::Pixel || layer->Pixel().Empty() || !layer->Visible())
    return false;
  const TZTKColorFormat format = layer->Pixel().ColorFormat();
  return format != TZTKColorFormat::RGB8 && format != TZTKColorFormat::RGB16;
}

void TMoveToolEventHandlerTransform::UpdateOverlay(int32_t documentID) {
  const std::shared_ptr<IDocument> document = GetDocument(documentID);
  TDocumentData* data = document ? document->Data() : nullptr;
  TPixelLayer* layer = data ? data->Layer().Active() : nullptr;
  if (document && FMoveTool.Settings().FShowTransform && IsLayerFramed(layer))
    ShowOverlay(document, *layer);
  else
    RemoveOverlay();
}

void TMoveToolEventHandlerTransform::ShowOverlay(const std::shared_ptr<IDocument>& document, TPixelLayer& layer) {
  // The old box goes first, so a Create that yields no view leaves none instead of a stale one.
  RemoveOverlay();
  // Should the view free the box (its document closed), there is none until the next update.
  std::unique_ptr<ITransformToolOverlayView> view =
      TTransformToolOverlayViews::Create(*document->Data(), [this] { FOverlay.reset(); });
  if (!view)
    return;
  FOverlay = std::make_unique<TMoveToolTransformOverlay>(document, std::move(view));
  TTransformOverlayOptions options{TTransformOverlayOption::Handles};
  const TVariantValue frame = FMoveTool.Services().Preferences->GetValue(TPreferencesEntry::TransformationFrame);
  // Only a stored boolean false turns the frame off; a value of another type counts as on.
  if (!frame.IsBoolean() || frame.AsBoolean())
    options.Include(TTransformOverlayOption::Frame);
  FOverlay->SetOptions(options);
  FOverlay->SetLayer(&layer);
  FOverlay->Repaint();
}

void TMoveToolEventHandlerTransform::RemoveOverlay() {
  // Freeing the box erases it.
  FOverlay.reset();
}

void TMoveToolEventHandlerTransform::Activated() {
  FActive = true;
  const std::shared_ptr<IDocument> active = FMoveTool.Documents()->GetActive();
  UpdateOverlay(active ? active->ID() : NoDocumentID);
}

void TMoveToolEventHandlerTransform::Deactivated() {
  UpdateOverlay(NoDocumentID);
  FActive = false;
}

void TMoveToolEventHandlerTransform::SettingsChanged() {
  if (!FActive)
    return;
  const std::shared_ptr<IDocument> active = FMoveTool.Documents()->GetActive();
  UpdateOverlay(active ? active->ID() : NoDocumentID);
}

void TMoveToolEventHandlerTransform::DocumentChanged(int32_t, int32_t newID) {
  if (FActive)
    UpdateOverlay(newID);
}

void TMoveToolEventHandlerTransform::LayerChanged(int32_t documentID, int32_t, int32_t) {
  if (FActive)
    UpdateOverlay(documentID);
}

void TMoveToolEventHandlerTransform::DocumentUpdated(int32_t documentID) {
  // During a gesture the box stays as ToolInUseChanged left it; a rebuild here would replace the
  // hidden box with a new one.
  if (FActive && !FMoveTool.GetInUse() && GetDocument(documentID))
    UpdateOverlay(documentID);
}

void TMoveToolEventHandlerTransform::ToolInUseChanged(bool value) {
  // Visibility must be the opposite of value, so equal values mean a change is due: in use and
  // visible hides the box, in use and already hidden skips the repaint.
  if (FOverlay && FOverlay->Visible() == value) {
    FOverlay->SetVisible(!value);
    FOverlay->Repaint();
  }
}

bool TMoveToolEventHandlerTransform::CancelInput(int32_t documentID, const TToolMouseEventData& data) {
  if (!FOverlay)
    return false;
  const TTransformOverlayDragState state = FOverlay->GetDragState(data.DocumentPos.X, data.DocumentPos.Y, data.Shift);
  if (state == TTransformOverlayDragState::None || state == TTransformOverlayDragState::Move)
    return false;
  // The drag state is already held in a local, so the box can go before the message is sent.
  RemoveOverlay();
  FMoveTool.Messenger()->SendMessage(this, std::make_unique<TMoveToolStartLayerTransformMessage>(documentID, data));
  return true;
}

void TMoveToolEventHandlerTransform::MouseCursor(int32_t, const TToolMouseEventData& data, TCustomCursor& cursor) {
  // Without a box, No lets the router go on to the next handler's cursor.
  cursor = FOverlay ? FCursor.Get(data, *FOverlay) : TCustomCursor::No;
}
