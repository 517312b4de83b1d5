/*
 * Runs the visible side of a selection transformation from its start to its end. TransformStarted
 * prepares the interface and builds the box, Update feeds panel values into it, and
 * TransformStopped either hands a copy of the values to a worker or finishes at once. Both endings
 * go through Completed, which undoes the steps of TransformStarted in reverse order. The box and
 * the tool work on the same value record, so the order in which the two are reset matters.
 */
#include "tools/transform/Velmira.Tools.SelectionTransform.EventHandler.h"

#include "tools/Velmira.Tools.Base.Action.h"
#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.Helpers.h"
#include "tools/transform/Velmira.Tools.LayerTransform.EventHandler.h"

#include <utility>

TTransformOverlayOptions SelectionTransformOptions() {
  using O = TTransformOverlayOption;
  return {O::CornerResize, O::EdgeResize, O::Move, O::Rotate, O::Skew, O::Handles};
}

TSelectionTransformToolEventHandler::TSelectionTransformToolEventHandler(TSelectionTransformToolBase& tool)
    : TTransformToolGesturesOf(tool),
      FApply(std::make_shared<TSelectionTransformToolApply>(tool.Documents(), tool.Check(), tool.Localization(),
                                                            tool.Progress(), tool.Messenger())) {}

TSelectionTransformToolEventHandler::~TSelectionTransformToolEventHandler() = default;

std::shared_ptr<IDocument> TSelectionTransformToolEventHandler::GetDocument(int32_t documentID) const {
  return GetDocumentIntf(*FTool.Documents(), documentID);
}

TBitmapTransformQuality TSelectionTransformToolEventHandler::Quality() const {
  const TVariantValue value = FTool.Preferences()->GetValue(TPreferencesEntry::ResampleQuality);
  // Linear is the fallback: a missing value, one that is not text, or any text other than
  // "Nearest" selects it.
  return value.IsText() && value.AsText() == QStringLiteral("Nearest") ? TBitmapTransformQuality::Nearest
                                                                        : TBitmapTransformQuality::Linear;
}

void TSelectionTransformToolEventHandler::TransformStarted(int32_t documentID) {
  // The base's Start has to run first, since it sets the in-use flag tested here.
  if (documentID == NoDocumentID || !FTool.GetInUse())
    return;
  FTool.UserInteraction().Block(BlockedInteractions, MakeBlockExceptions(OptionsPalette));
  FTool.Messenger()->SendMessage(this, std::make_unique<TSelectionTransformToolStateChangedMessage>(true));
  FTool.SetMarchingAntsEnabled(documentID, false);
  FTool.Selection().Reset();
  CreateOverlay(documentID);
}

void TSelectionTransformToolEventHandler::CreateOverlay(int32_t documentID) {
  // The old box goes first, so each early return below leaves no box at all rather than a stale
  // one.
  RemoveOverlay();
  const std::shared_ptr<IDocument> document = GetDocument(documentID);
  if (!document || !document->Data())
    return;
  // Should the view free the box (its document closed), the outline is the view's again.
  std::unique_ptr<ISelectionTransformToolOverlayView> view =
      TSelectionTransformToolOverlayViews::Create(*document->Data(), [this] {
        // The callback is handed over before FOverlay is assigned, hence the null test. ViewFreed
        // comes before the reset so that the box knows its view is gone when it is destroyed.
        if (FOverlay)
          FOverlay->ViewFreed();
        FOverlay.reset();
      });
  // Without a box the tool stays in use, but Update drops its values, the quick info is empty and
  // TransformStopped finishes without applying.
  if (!view)
    return;
  FOverlay = std::make_unique<TSelectionTransformToolOverlay>(document, std::move(view));
  TTransformOverlayOptions options = SelectionTransformOptions();
  const TVariantValue frame = FTool.Preferences()->GetValue(TPreferencesEntry::TransformationFrame);
  // The frame is left out only for an explicit false; a missing or non-boolean preference shows
  // it.
  if (!frame.IsBoolean() || frame.AsBoolean())
    options.Include(TTransformOverlayOption::Frame);
  FOverlay->SetOptions(options);
  // The box gets the address of the tool's record, not a copy, so values written by Update are
  // seen by it directly.
  FOverlay->SetSelection(&FTool.Selection());
  FOverlay->Repaint(FOverlay->TransformRect());
}

void TSelectionTransformToolEventHandler::RemoveOverlay() {
  // Freeing the box repaints where it was and gives the outline back to the view.
  FOverlay.reset();
}

QString TSelectionTransformToolEventHandler::QuickInfoText() const {
  if (!FOverlay)
    return QString();
  return LayerTransformQuickInfoText(*FTool.Localization(), FTool.Selection().Values());
}

void TSelectionTransformToolEventHandler::Update(
    const std::function<void(TSelectionTransformToolSelection&)>& setValue) {
  if (!FTool.GetInUse() || !FOverlay || FOverlay->Dragging())
    return;
  // The old rectangle must be taken before the values change. A box from (10, 10) to (50, 50)
  // moved right by 30 repaints (10, 10) to (80, 50), which covers the place it left as well.
  const TRect before = FOverlay->TransformRect();
  setValue(FTool.Selection());
  FOverlay->Repaint(UnitedRect(before, FOverlay->TransformRect()));
  FTool.Messenger()->SendMessage(this, std::make_unique<TSelectionTransformToolSettingsChangedMessage>());
}

void TSelectionTransformToolEventHandler::TransformStopped(int32_t documentID, bool apply) {
  // This guard means the call has to come before the base's Stop, which clears the in-use flag.
  if (documentID == NoDocumentID || !FTool.GetInUse())
    return;
  FKeyboardMode = TTransformToolKeyboardMode::None;
  // Called for its effect on the record: IsValid below tests the transformed bounds, and the copy
  // carries them to the worker.
  if (FOverlay)
    FOverlay->TransformRect();  // the record's bounds follow its values
  // The number is captured because the tool's own document number may already be cleared when this
  // runs.
  const auto done = [this, documentID] { Completed(documentID); };
  // Identity values, such as Enter pressed on an untouched box, end here like a cancel, with no
  // history entry and no error.
  if (!(apply && FOverlay && TSelectionTransformToolApply::IsValid(FTool.Selection()))) {
    done();
    return;
  }
  // The worker reads a copy: the tool's record is reset as soon as the tool is idle again.
  const TSelectionTransformToolSelection copy = FTool.Selection();
  TSelectionTransformToolBase& tool = FTool;
  const TBitmapTransformQuality quality = Quality();
  // The outer function does the resampling and returns a second one, which reports the error and
  // cleans up. That part touches the interface and so must stay out of the worker's half. The tool
  // and this handler are captured without ownership and must outlive the action.
  ExecuteToolAction(
      tool.CommandFactory(),
      [&tool, apply = FApply, documentID, copy, quality, done]() -> TToolActionDone {
        const TToolResult result = apply->Transform(documentID, copy, quality);
        return [&tool, result, done] {
          tool.ShowError(result);
          done();
        };
      },
      done);
}

void TSelectionTransformToolEventHandler::Completed(int32_t documentID) {
  // The box points at the record, so it is removed before the record is reset.
  RemoveOverlay();
  FTool.Selection().Reset();
  FTool.SetMarchingAntsEnabled(documentID, true);
  FTool.Messenger()->SendMessage(this, std::make_unique<TSelectionTransformToolStateChangedMessage>(false));
  FTool.UserInteraction().Unblock(BlockedInteractions);
}
