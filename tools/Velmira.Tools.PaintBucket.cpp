/*
 * Turns a press and the release after it into one fill of the active layer. The press stores the
 * point, blocks the interface and hides the marching ants. The release copies settings and colours
 * into a request and passes the filler's work to the command factory. A single completion undoes
 * what the press did, whether the click is refused or the fill has run. FSettings is shared by the
 * panel's setters, Reset, the session steps and the request.
 */
#include "tools/Velmira.Tools.PaintBucket.h"

#include "document/Core.DocumentData.h"
#include "tools/Velmira.Tools.Base.Action.h"
#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.PaintBucket.EventsExecutor.h"
#include "tools/Velmira.Tools.PaintBucket.EventsItem.h"
#include "tools/Velmira.Tools.h"

#include <utility>

TPaintBucketTool::TPaintBucketTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                                   std::shared_ptr<IPreferences> preferences,
                                   std::shared_ptr<IUserInteraction> userInteraction, std::shared_ptr<IColors> colors,
                                   std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<ICheck> check,
                                   std::shared_ptr<IGradientLibrary> gradientLibrary,
                                   std::shared_ptr<IProgress> progress, std::shared_ptr<ILocalization> localization)
    : TBaseTool(std::move(documents), std::move(messenger), std::move(preferences)),
      FUserInteraction(std::move(userInteraction)), FCommandFactory(std::move(commandFactory)),
      FColors(std::move(colors)), FGradientLibrary(std::move(gradientLibrary)), FCheck(std::move(check)),
      FProgress(std::move(progress)), FLocalization(std::move(localization)) {}

void TPaintBucketTool::Initialize() {
  // The constructor leaves FFiller empty, so this has to run before the first click: CheckAndFill
  // calls the filler without testing the pointer.
  FFiller = std::make_shared<TPaintBucketToolFill>(FDocuments, FCheck, FProgress, FLocalization, FMessenger,
                                                   FGradientLibrary);
  FSettings = TPaintBucketToolSettings();
}

void TPaintBucketTool::Reset() {
  // The defaults are in place before the base class sends the reset message, so a listener that
  // reads the settings back gets the new values.
  FSettings = TPaintBucketToolSettings();
  TBaseTool::Reset();
}

void TPaintBucketTool::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  if (!BeginPress(documentID, data))
    return;
  // From here on CheckAndFill must run to lift the block. A refused press has returned above with
  // nothing changed.
  FToolInUse = true;
  FStartPos = data.DocumentPos;
  FUserInteraction->Block(BlockedInteractions);
  SetMarchingAntsEnabled(documentID, false);
}

void TPaintBucketTool::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (InGesture(documentID, data)) {
    // The gesture ends here, before the fill starts, while the interface stays blocked until the
    // completion has run.
    FToolInUse = false;
    CheckAndFill(documentID);
  }
  // Outside the test on purpose of order: a release that ends no gesture reaches the menu call
  // too.
  ShowPopupMenu(data);
}

TPaintBucketFillRequest TPaintBucketTool::Request(int32_t layerIndex, TPoint pos) const {
  TPaintBucketFillRequest request;
  request.LayerIndex = layerIndex;
  request.Pos = pos;
  request.Opacity = FSettings.FOpacity;
  request.Tolerance = FSettings.FTolerance;
  request.Contiguous = FSettings.FContiguous;
  const TPaintBucketToolContent content = FSettings.FContent;
  // With red in front and blue behind, Gradient gives source Gradient running from red to blue,
  // ForegroundColor gives StartColor with red, and BackgroundColor gives StartColor with blue.
  request.Source = content == TPaintBucketToolContent::Gradient ? TPaintBucketToolSource::Gradient
                                                                : TPaintBucketToolSource::StartColor;
  request.StartColor =
      content == TPaintBucketToolContent::BackgroundColor ? FColors->GetBackgroundColor() : FColors->GetForegroundColor();
  request.StopColor = FColors->GetBackgroundColor();
  // Without a gradient library the request carries a null identity.
  request.Gradient = FGradientLibrary ? FGradientLibrary->GetActiveItem() : QUuid();
  return request;
}

void TPaintBucketTool::CheckAndFill(int32_t documentID) {
  const TPoint pos = FStartPos;
  // Captured by value, since the completion can run after this method has returned. It must
  // unblock the same set that MouseDown blocked.
  const auto done = [this, documentID] {
    SetMarchingAntsEnabled(documentID, true);
    FUserInteraction->Unblock(BlockedInteractions);
    FStartPos = {};
  };
  const TDocumentData* data = GetDocumentData(*FDocuments, documentID);
  const TPixelLayer* layer = data ? data->Layer().Active() : nullptr;
  const int32_t layerIndex = layer ? data->Layer().IndexOf(layer->ID()) : -1;
  // The layer test comes first, so the filler is never asked about the index -1.
  if (!layer || !FFiller->IsValid(documentID, layerIndex, pos)) {
    done();
    return;
  }
  // The settings and colours as they are now: the option panel may change them once the
  // interface is back.
  const TPaintBucketFillRequest request = Request(layerIndex, pos);
  // The outer step only fills, from its own copies of the request and the filler pointer, so later
  // changes to the settings do not reach it. What touches the interface, the error and the
  // completion, waits in the function it returns.
  ExecuteToolAction(
      *FCommandFactory,
      [this, filler = FFiller, documentID, request, done]() -> TToolActionDone {
        const TToolResult result = filler->Fill(documentID, request);
        return [this, result, done] {
          ShowError(result);
          done();
        };
      },
      done);
}

void TPaintBucketTool::MouseCursor(int32_t documentID, const TToolMouseEventData&, TCustomCursor& cursor) {
  const TDocumentData* data = GetDocumentData(*FDocuments, documentID);
  const TPixelLayer* layer = data ? data->Layer().Active() : nullptr;
  if (!layer || layer->Style() != TLayerStyle::Pixel) {
    cursor = TCustomCursor::No;
    return;
  }
  cursor = DefaultCursor() ? TCustomCursor::PaintBucketTool : TCustomCursor::ToolPixel;
}

// Loads over the current settings without resetting them first, so a missing key keeps the present
// value, not the default.
bool TPaintBucketTool::LoadSession(const TSessionValues& values) {
  return SessionStep([&] { FSettings.LoadFromSession(values); });
}

bool TPaintBucketTool::SaveSession(TSessionValues& values) {
  return SessionStep([&] { FSettings.SaveToSession(values); });
}

void RegisterPaintBucketToolTypes() {
  RegisterTool<TPaintBucketTool, IPaintBucketTool>(QStringLiteral("TPaintBucketTool"));
  RegisterPaintBucketToolEventsItem();
  RegisterPaintBucketToolEventsExecutorTypes();
}
