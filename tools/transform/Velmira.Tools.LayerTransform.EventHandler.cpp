/*
 * Runs a layer transformation from the moment the tool starts until the interface is released
 * again. TransformStarted blocks the interface, neutralises the layer and puts the box over it;
 * TransformStopped takes the box away and either ends at once or sends the apply to a worker. Each
 * ending goes through Completed, which undoes what the start did to the outline and the interface.
 * Both entry points do nothing unless the tool is in use, so the tool's state must be set before
 * the first and cleared only after the second.
 */
#include "tools/transform/Velmira.Tools.LayerTransform.EventHandler.h"

#include "document/Core.DocumentData.h"
#include "document/Core.Layer.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Base.Action.h"
#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.Base.Text.h"
#include "tools/Velmira.Tools.Helpers.h"
#include "tools/transform/Velmira.Tools.LayerTransform.Overlay.Repainter.h"

#include <QStringList>

#include <algorithm>

namespace {

using TLtOpt = TTransformOverlayOption;

// The number is handed over as text, and ToolText fills both placeholders: 12 gives "X: 12 pixels"
// where the translation leaves the wording alone.
QString LayerTransformInfoLine(const ILocalization& localization, const char* format, int32_t value, const char* unit) {
  return ToolText(localization, QString::fromUtf8(format),
                  {QString::number(value), localization.TranslateText(QString::fromUtf8(unit))});
}

// Limits each 64-bit edge to the int32_t range, so that a far-off edge stops at the limit and does
// not wrap to the other side.
TRect LayerTransformClamped(const TTransformBounds& b) {
  return {int32_t(std::clamp<int64_t>(b.Left, INT32_MIN, INT32_MAX)),
          int32_t(std::clamp<int64_t>(b.Top, INT32_MIN, INT32_MAX)),
          int32_t(std::clamp<int64_t>(b.Right, INT32_MIN, INT32_MAX)),
          int32_t(std::clamp<int64_t>(b.Bottom, INT32_MIN, INT32_MAX))};
}

}  // namespace

// Move and Handles belong to each listed mode; the mode decides which of resizing, turning and
// skewing join them. A value outside the enumeration gets no options at all.
TTransformOverlayOptions LayerTransformModeOptions(TLayerTransformToolMode mode) {
  switch (mode) {
    case TLayerTransformToolMode::Free:
      return {TLtOpt::CornerResize, TLtOpt::EdgeResize, TLtOpt::Move, TLtOpt::Rotate, TLtOpt::Skew, TLtOpt::Handles};
    case TLayerTransformToolMode::Rotate:
      return {TLtOpt::Move, TLtOpt::Rotate, TLtOpt::Handles};
    case TLayerTransformToolMode::Scale:
      return {TLtOpt::CornerResize, TLtOpt::EdgeResize, TLtOpt::Move, TLtOpt::Handles};
    case TLayerTransformToolMode::Skew:
      return {TLtOpt::Move, TLtOpt::Skew, TLtOpt::Handles};
  }
  return {};
}

// Scale and skew are shown as percentages: a scaling of 1.25 reads 125, a skew of 0.1 reads 10,
// and an angle of -30 reads 30.
QString LayerTransformQuickInfoText(const ILocalization& l, const TTransformValues& v) {
  const QStringList lines{LayerTransformInfoLine(l, "X: %d %s", RoundToInt32(v.Position.X), "pixels"),
                          LayerTransformInfoLine(l, "Y: %d %s", RoundToInt32(v.Position.Y), "pixels"),
                          LayerTransformInfoLine(l, "W: %d %s", RoundToInt32(double(v.Scaling.X) * 100), "%"),
                          LayerTransformInfoLine(l, "H: %d %s", RoundToInt32(double(v.Scaling.Y) * 100), "%"),
                          LayerTransformInfoLine(l, "A: %d %s", RoundToInt32(-double(v.Angle)), "°"),
                          LayerTransformInfoLine(l, "SX: %d %s", RoundToInt32(double(v.Skew.X) * 100), "%"),
                          LayerTransformInfoLine(l, "SY: %d %s", RoundToInt32(double(v.Skew.Y) * 100), "%")};
  return lines.join(QStringLiteral("\r\n"));
}

// The apply object is shared so that an action on a worker can hold its own reference to it.
TLayerTransformToolEventHandler::TLayerTransformToolEventHandler(TLayerTransformToolBase& tool)
    : TTransformToolGesturesOf(tool),
      FApply(std::make_shared<TLayerTransformToolApply>(tool.Documents(), tool.Check(), tool.Localization(),
                                                        tool.Progress(), tool.Messenger())) {}

TLayerTransformToolEventHandler::~TLayerTransformToolEventHandler() = default;

std::shared_ptr<IDocument> TLayerTransformToolEventHandler::GetDocument(int32_t documentID) const {
  return GetDocumentIntf(*FTool.Documents(), documentID);
}

void TLayerTransformToolEventHandler::SetOutlineVisible(int32_t documentID, bool visible) const {
  SetSelectionMarchingAnts(GetDocument(documentID).get(), visible, TZTKSelectionAddMode::Normal);
}

// Only the exact text "Nearest" selects Nearest; a value of another type or any other text falls
// back to Linear.
TBitmapTransformQuality TLayerTransformToolEventHandler::Quality() const {
  const TVariantValue value = FTool.Preferences()->GetValue(TPreferencesEntry::ResampleQuality);
  return value.IsText() && value.AsText() == QStringLiteral("Nearest") ? TBitmapTransformQuality::Nearest
                                                                        : TBitmapTransformQuality::Linear;
}

// Without document data the layer is not touched. Otherwise the reset and the new pivot share one
// update bracket; 301 x 200 pixels put the pivot at (150.5, 100).
void TLayerTransformToolEventHandler::ResetLayer(int32_t documentID, TPixelLayer& layer) const {
  const std::shared_ptr<IDocument> document = GetDocument(documentID);
  TDocumentData* data = document ? document->Data() : nullptr;
  if (!data)
    return;
  const TZTKUpdateBracket bracket(data->Data());
  layer.ResetTransformation();
  layer.SetPivotPoint({float(layer.Pixel().Width()) / 2, float(layer.Pixel().Height()) / 2});
}

void TLayerTransformToolEventHandler::TransformStarted(int32_t documentID) {
  if (documentID == NoDocumentID || !FTool.GetInUse())
    return;
  // Paired with the Unblock in Completed, which must name the same BlockedInteractions.
  FTool.UserInteraction().Block(BlockedInteractions, MakeBlockExceptions(OptionsPalette));
  FTool.Messenger()->SendMessage(this, std::make_unique<TLayerTransformToolStateChangedMessage>(true, FTool.Mode()));
  SetOutlineVisible(documentID, false);
  // The reset comes before the box is made, so the box starts on a layer with neutral values.
  if (FTool.Layer())
    ResetLayer(documentID, *FTool.Layer());
  CreateOverlay(documentID);
}

void TLayerTransformToolEventHandler::CreateOverlay(int32_t documentID) {
  // An earlier box goes first, so there is never more than one.
  RemoveOverlay();
  const std::shared_ptr<IDocument> document = GetDocument(documentID);
  if (!document || !document->Data() || !FTool.Layer())
    return;
  // Should the view free the box (its document closed), the transformation shows no more.
  std::unique_ptr<ITransformToolOverlayView> view =
      TTransformToolOverlayViews::Create(*document->Data(), [this] { FOverlay.reset(); });
  // Without a view there is no box, but the transformation stays in use until it is stopped.
  if (!view)
    return;
  FOverlay = std::make_unique<TLayerTransformToolOverlay>(document, std::move(view));
  // A preference that is not an integer gives the repainter's default rate.
  const TVariantValue fps = FTool.Preferences()->GetValue(TPreferencesEntry::TransformationFps);
  FOverlay->SetFps(fps.IsInteger() ? fps.AsInteger() : TLayerTransformToolOverlayRepainter::DefaultFps);
  TTransformOverlayOptions options = LayerTransformModeOptions(FTool.Mode());
  // The frame is on unless the preference is a boolean false; a missing or differently typed value
  // keeps it.
  const TVariantValue frame = FTool.Preferences()->GetValue(TPreferencesEntry::TransformationFrame);
  if (!frame.IsBoolean() || frame.AsBoolean())
    options.Include(TLtOpt::Frame);
  options.Include(TLtOpt::LimitFPS);
  FOverlay->SetOptions(options);
  FOverlay->SetLayer(FTool.Layer());
  FOverlay->RepaintInvalidate(FTool.Layer()->Bounds(), false);
}

void TLayerTransformToolEventHandler::RemoveOverlay() {
  if (!FOverlay)
    return;
  // Has to come before the reset, as the box can no longer repaint once it is freed.
  FOverlay->Repaint();
  FOverlay.reset();
}

QString TLayerTransformToolEventHandler::QuickInfoText() const {
  if (!FOverlay || !FTool.Layer())
    return QString();
  return LayerTransformQuickInfoText(*FTool.Localization(), FOverlay->Values());
}

void TLayerTransformToolEventHandler::Update() {
  // While a drag runs, neither the refresh nor the message is sent from here.
  if (!FTool.GetInUse() || !FOverlay || FOverlay->Dragging())
    return;
  FOverlay->Invalidate();
  FTool.Messenger()->SendMessage(this, std::make_unique<TLayerTransformToolSettingsChangedMessage>());
}

void TLayerTransformToolEventHandler::RefreshLayer(int32_t documentID, const TRect& bounds,
                                                   const TRect& transformed) const {
  const std::shared_ptr<IDocument> document = GetDocument(documentID);
  if (!document)
    return;
  // Both places are invalidated first and repainted once afterwards. With x ranges 0 to 100 and 50
  // to 200, the single repaint covers 0 to 200.
  document->Update(bounds, TDocumentUpdateOption::Invalidate);
  if (!transformed.IsEmpty())
    document->Update(transformed, TDocumentUpdateOption::Invalidate);
  document->Update(UnitedRect(bounds, transformed), TDocumentUpdateOption::Repaint);
}

void TLayerTransformToolEventHandler::TransformStopped(int32_t documentID, bool apply) {
  if (documentID == NoDocumentID || !FTool.GetInUse())
    return;
  // Layer and mode are copied because the endings below may run after the tool has gone idle and
  // cleared its own. The transformed place must also be worked out now, while the layer still has
  // its values.
  TPixelLayer* layer = FTool.Layer();
  const TLayerTransformToolMode mode = FTool.Mode();
  TRect bounds, transformed;
  if (layer) {
    bounds = layer->Bounds();
    TTransformBounds b;
    if (TLayerTransformToolApply::ResultBounds(
            {layer->Position(), layer->Scaling(), layer->PivotPoint(), layer->Skew(), layer->Angle()},
            layer->GetNativeSize(), b))
      transformed = LayerTransformClamped(b);
  }
  // Freeing the box draws the layer untransformed again.
  RemoveOverlay();
  FKeyboardMode = TTransformToolKeyboardMode::None;
  const auto refresh = [this, documentID, bounds, transformed] { RefreshLayer(documentID, bounds, transformed); };
  // A cancel, a missing layer and values that change nothing all end here without a worker, so
  // applying an untouched box leaves no history entry.
  if (!(apply && layer && TLayerTransformToolApply::IsValid(*layer))) {
    refresh();
    Completed(documentID, mode);
    return;
  }
  TLayerTransformToolBase& tool = FTool;
  // Read before the action starts, so the worker does not touch the preferences.
  const TBitmapTransformQuality quality = Quality();
  // The callbacks hold this and the action holds the tool by reference, so handler and tool must
  // outlive the action.
  const auto done = [this, documentID, mode] { Completed(documentID, mode); };
  // Refused, failed or answered nothing: the layer shows untransformed and the interface comes back.
  ExecuteToolAction(
      tool.CommandFactory(),
      [&tool, apply = FApply, documentID, layer, quality, refresh, done]() -> TToolActionDone {
        // Runs on the worker; the function it returns does the part that belongs to the main
        // thread.
        const TToolResult result = apply->Transform(documentID, *layer, quality);
        return [&tool, result, refresh, done] {
          // ShowError is asked for every result, and anything but Ok refreshes the layer. After Ok
          // the apply has already published its changes.
          if (tool.ShowError(result) || result != TToolResult::Ok)
            refresh();
          done();
        };
      },
      [refresh, done] {
        // Completed must run here too, or the interface would stay blocked.
        refresh();
        done();
      });
}

void TLayerTransformToolEventHandler::Completed(int32_t documentID, TLayerTransformToolMode mode) {
  // After a cancel the tool still holds the layer; an apply left its values neutral already.
  if (TPixelLayer* layer = FTool.Layer())
    ResetLayer(documentID, *layer);
  SetOutlineVisible(documentID, true);
  // The mode comes as a parameter because the tool may be idle by now, with its own mode back at
  // Free.
  FTool.Messenger()->SendMessage(this, std::make_unique<TLayerTransformToolStateChangedMessage>(false, mode));
  FTool.UserInteraction().Unblock(BlockedInteractions);
}
