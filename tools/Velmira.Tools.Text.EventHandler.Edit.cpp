/*
 * Keeps one open text edit running between EditingStarted and EditingStopped. The start builds a
 * renderer on the active text layer, a caret on the renderer, a key handler on the caret and an
 * overlay over them, and opens the undo bracket in FEditor. Key presses and settings changes then
 * meet in ApplyChange, which renders the layer and refreshes the changed area, while a click
 * inside the layer just moves the caret. Stopping tears these objects down in reverse and lets
 * FEditor commit or restore.
 */
#include "tools/Velmira.Tools.Text.EventHandler.Edit.h"

#include "core/Core.InvalidOperation.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.h"
#include "document/Core.Layer.TextRenderer.h"
#include "document/fonts/Core.FontEngine.h"
#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.Text.Base.h"
#include "tools/Velmira.Tools.Text.BaseLine.h"
#include "tools/Velmira.Tools.Text.Caret.h"
#include "tools/Velmira.Tools.Text.EditOverlayHandle.h"
#include "tools/Velmira.Tools.Text.KeyHandler.h"

#include <cmath>

namespace {

constexpr uint16_t TextEscapeKey = 27;

}  // namespace

TTextToolEventHandlerEdit::TTextToolEventHandlerEdit(TTextToolBase& tool)
    : TTextToolEventHandlerBase(tool), FEditor(tool.DocumentsService(), tool.Localization(), tool.Messenger()) {}

TTextToolEventHandlerEdit::~TTextToolEventHandlerEdit() = default;

// Does nothing without a document or when the tool is not editing. Both throws here come before a
// member is set, so a failed start leaves no half-built edit behind.
void TTextToolEventHandlerEdit::EditingStarted(int32_t documentID) {
  if (documentID == NoDocumentID || !FTextTool.IsEditing())
    return;
  TFontEngine* engine = TFontEngine::Instance();
  if (!engine)
    throw EInvalidOperation("Font engine must be initialized to edit text");
  std::shared_ptr<IDocument> document;
  TDocumentData* data = GetDocumentAndData(FTextTool.Documents(), documentID, document);
  TPixelLayer* active = data ? data->Layer().Active() : nullptr;
  auto* layer = dynamic_cast<TTextLayer*>(active);
  if (!layer || layer->Style() != TLayerStyle::Text)
    throw EInvalidOperation("Layer must be text to edit text");
  FLayer = layer;
  // Order matters: the caret is built on the renderer's pointer, and the key handler on the caret
  // and the layer's text lines.
  FRenderer = std::make_unique<TLayerTextRenderer>(*engine, FLayer);
  FCaret = std::make_unique<TTextToolCaret>(FRenderer.get(), FLayer);
  FKeyHandler = std::make_unique<TTextToolKeyHandler>(*FCaret, FLayer->TextData(), FTextTool.Clipboard());
  FEscKeyPressed = false;
  FMouseMode = TEditTextToolMouseMode::None;
  data->Layer().SetActive(FLayer);
  // Opened before the first render, so that the state recorded for undo is the one before this
  // edit touches the layer. The final false means an interactive edit does not ask to merge with
  // the previous undo entry.
  FEditor.StartEditing(documentID, FLayer, FTextTool.OriginalLayerIndex(), FTextTool.Mode(), false);
  // Rendering can change the bounds, so they are read on both sides of it, and the canvas is
  // rebuilt over the union when they differ.
  const TRect before = FLayer->Bounds();
  FRenderer->RenderText();
  FCaret->MoveTo(FTextTool.StartPos());
  const TRect after = FLayer->Bounds();
  if (before != after && document)
    document->Update(UnionArea(before, after), TDocumentUpdateOption::Rebuild);
  CreateOverlay(documentID);
}

void TTextToolEventHandlerEdit::CreateOverlay(int32_t documentID) {
  RemoveOverlay();
  TDocumentData* data = GetDocumentData(FTextTool.Documents(), documentID);
  if (!data)
    return;
  FOverlay = TTextToolEditOverlays::Create(*data, FRenderer.get(), FLayer, FCaret.get());
  if (!FOverlay)
    return;
  FOverlay->SetBaseLine(true);
  FOverlay->SetCaretTimer(true);
  FOverlay->Update();
}

// The overlay may have stopped being alive while this object still holds it, so the timer and base
// line are switched off after asking Alive; the pointer is dropped either way.
void TTextToolEventHandlerEdit::RemoveOverlay() {
  if (!FOverlay)
    return;
  if (FOverlay->Alive()) {
    FOverlay->SetCaretTimer(false);
    FOverlay->SetBaseLine(false);
  }
  FOverlay.reset();
}

void TTextToolEventHandlerEdit::LockCaret() {
  if (FOverlay && FOverlay->Alive())
    FOverlay->LockCaret();
}

void TTextToolEventHandlerEdit::UnlockCaret() {
  if (FOverlay && FOverlay->Alive())
    FOverlay->UnlockCaret();
}

// The overlay goes first and the renderer last, since each object was given pointers to those
// released after it. FLayer stays set until StopEditing has run inside the command.
void TTextToolEventHandlerEdit::EditingStopped(int32_t documentID, bool apply) {
  if (documentID == NoDocumentID)
    return;
  RemoveOverlay();
  FKeyHandler.reset();
  FCaret.reset();
  FRenderer.reset();
  FTextTool.CommandFactory().Execute(false, [this, documentID, apply] {
    FTextTool.ResetToolInUse();
    FEditor.StopEditing(apply);
    // Reverses what the select-and-create handler did at its press: marching ants hidden and
    // interactions blocked.
    FTextTool.SetMarchingAntsEnabled(documentID, true);
    FTextTool.UserInteraction().Unblock(TTextToolBase::BlockedInteractions);
    FLayer = nullptr;
  });
}

bool TTextToolEventHandlerEdit::CanHandleMouse(int32_t, const TToolMouseEventData&) { return FTextTool.IsEditing(); }

bool TTextToolEventHandlerEdit::CanHandleKeyboard(int32_t, const TToolKeyboardEventData&) {
  return FTextTool.IsEditing();
}

// With bounds from x 10 to 110, a click at 109 sets the caret and one at 110 applies. Without a
// layer the answer is Apply for any point.
TEditTextToolMouseMode TTextToolEventHandlerEdit::MouseModeAt(const TToolMouseEventData& data) const {
  if (!FLayer || !TextToolRectContains(FLayer->Bounds(), data.DocumentPos))
    return TEditTextToolMouseMode::Apply;
  return TEditTextToolMouseMode::SetCaret;
}

void TTextToolEventHandlerEdit::MouseDown(int32_t, const TToolMouseEventData& data) {
  FMouseMode = MouseModeAt(data);
  if (FMouseMode == TEditTextToolMouseMode::SetCaret && FCaret)
    FCaret->MoveTo(data.DocumentPos);
}

// Acts on the mode fixed at the press, so dragging into or out of the layer before the release
// makes no difference.
void TTextToolEventHandlerEdit::MouseUp(int32_t documentID, const TToolMouseEventData&) {
  if (FMouseMode == TEditTextToolMouseMode::Apply)
    FTextTool.Apply(documentID);
  FMouseMode = TEditTextToolMouseMode::None;
}

void TTextToolEventHandlerEdit::MouseCursor(int32_t, const TToolMouseEventData& data, TCustomCursor& cursor) {
  if (!FTextTool.IsEditing()) {
    cursor = TCustomCursor::No;
    return;
  }
  cursor = MouseModeAt(data) == TEditTextToolMouseMode::SetCaret ? TCustomCursor::TextToolEdit
                                                                  : TCustomCursor::TextToolNew;
}

// The caret stays locked while the key is processed and is unlocked on the throwing path too.
// Escape never reaches the key handler; it is noted here and acted on in KeyboardUp.
void TTextToolEventHandlerEdit::KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) {
  if (!FKeyHandler)
    return;
  LockCaret();
  try {
    FEscKeyPressed = data.Key == TextEscapeKey;
    if (!FEscKeyPressed)
      ApplyChange(documentID, FKeyHandler->Process(data));
  } catch (...) {
    UnlockCaret();
    throw;
  }
  UnlockCaret();
}

void TTextToolEventHandlerEdit::KeyboardUp(int32_t documentID, const TToolKeyboardEventData&) {
  if (!FEscKeyPressed)
    return;
  FEscKeyPressed = false;
  FTextTool.Cancel(documentID);
}

void TTextToolEventHandlerEdit::Update() {
  if (!FTextTool.IsEditing() || !FLayer || FEditor.DocumentID() == NoDocumentID)
    return;
  LockCaret();
  // Comparing first spares a full render and canvas refresh when the layer already has these
  // settings.
  if (!FTextTool.Settings().EqualsTo(*FLayer)) {
    FTextTool.Settings().CopyTo(*FLayer);
    ApplyChange(FEditor.DocumentID(), TTextToolChangedInfo::Complete());
  }
  UnlockCaret();
}

void TTextToolEventHandlerEdit::ApplyChange(int32_t documentID, const TTextToolChangedInfo& info) {
  if (!info.IsValid() || documentID == NoDocumentID || !FLayer || !FRenderer)
    return;
  // Must be read before the render: afterwards the old extent is gone, and text that shrank would
  // leave its former pixels unrefreshed.
  const TRect before = FLayer->Bounds();
  FRenderer->RenderText();
  if (FOverlay && FOverlay->Alive())
    FOverlay->Update();
  TTextToolChangedArea kind = info.Area;
  // The caret may stand on a line that does not exist (yet): refresh the whole layer then.
  if (kind == TTextToolChangedArea::CurrentLine && (FCaret->Line() < 0 || FCaret->Line() >= FLayer->TextData().size()))
    kind = TTextToolChangedArea::Complete;
  TRect area;
  switch (kind) {
    case TTextToolChangedArea::Complete:
      area = before.IsEmpty() ? FLayer->Bounds() : UnionArea(before, FLayer->Bounds());
      break;
    case TTextToolChangedArea::CurrentLine: {
      // The line's rectangle is enlarged before the refresh. With a font height of 20 and an
      // offset of 5 it grows by 3 on each side (2.5 rounds away from zero), 30 upwards and 10
      // downwards.
      area = LineBaseRect(*FRenderer, *FLayer, FCaret->Line());
      const int32_t side = int32_t(std::lround(FRenderer->Offset() * 0.5f));
      const float height = FRenderer->FontHeight();
      area.Left -= side;
      area.Right += side;
      area.Top -= int32_t(std::lround(height * 1.5f));
      area.Bottom += int32_t(std::lround(height * 0.5f));
      break;
    }
    case TTextToolChangedArea::Custom:
      area = info.Data;
      break;
    case TTextToolChangedArea::None:
      break;
  }
  const std::shared_ptr<IDocument> document = GetDocumentIntf(FTextTool.Documents(), documentID);
  if (document && !area.IsEmpty())
    document->Update(area, TDocumentUpdateOption::Rebuild);
}
