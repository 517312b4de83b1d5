/*
 * Connects the shape tool's settings, session and mouse input. A left press asks the event handler
 * whether it can start, and FToolInUse remembers the answer; moves and the release reach the
 * handler only while InGesture agrees. A right press only sets a flag for the popup menu, which is
 * dealt with at the release. Initialize creates the handler that the mouse methods use unchecked,
 * so it must run before any mouse event.
 */
#include "tools/Velmira.Tools.Shape.h"

#include "tools/Velmira.Tools.Shape.EventsExecutor.h"
#include "tools/Velmira.Tools.Shape.EventsItem.h"
#include "tools/Velmira.Tools.h"

#include <utility>

TShapeTool::TShapeTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                       std::shared_ptr<IPreferences> preferences, std::shared_ptr<ILocalization> localization,
                       std::shared_ptr<IUserInteraction> userInteraction, std::shared_ptr<IQuickInfo> quickInfo,
                       std::shared_ptr<IColors> colors, std::shared_ptr<ICustomShapeLibrary> customShapes,
                       std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<ICheck> check,
                       std::shared_ptr<IProgress> progress)
    : TShapeToolBase(std::move(documents), std::move(messenger), std::move(preferences), std::move(localization),
                     std::move(userInteraction), std::move(quickInfo), std::move(colors), std::move(customShapes),
                     std::move(commandFactory), std::move(check), std::move(progress)) {}

TShapeTool::~TShapeTool() = default;

void TShapeTool::Initialize() {
  TShapeToolBase::Initialize();
  FEventHandler = std::make_unique<TShapeToolEventHandler>(*this);
}

bool TShapeTool::LoadSession(const TSessionValues& values) {
  return SessionStep([&] { FSettings.LoadFromSession(values); });
}

bool TShapeTool::SaveSession(TSessionValues& values) {
  return SessionStep([&] { FSettings.SaveToSession(values); });
}

// The values repeat the initial ones in TShapeToolSettings, so a changed default has to be changed
// in both places.
void TShapeTool::Reset() {
  SetNewLayer(false);
  SetShape(TShapeToolShape::Line);
  SetOpacity(100);
  SetAntiAlias(true);
  SetFill(true);
  SetLineWidth(1);
  SetCornerRadius(10);
  SetPolygonPoints(3);
  // Comes last because the base sends the reset message, and its receivers should find the new
  // values.
  TBaseTool::Reset();
}

void TShapeTool::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  // Cleared before the early return, so an earlier right press cannot open the menu at the end of
  // a later click.
  FToolPopupMenu = false;
  // While a drag is running, a press of another button is ignored, so it can neither restart the
  // gesture nor request the menu.
  if (documentID == NoDocumentID || FToolInUse)
    return;
  if (data.Button == TMouseButton::Left) {
    // A refused press leaves the flag false, and no gesture begins.
    FToolInUse = FEventHandler->CanHandle(documentID, data);
    if (FToolInUse)
      FEventHandler->MouseDown(documentID, data);
  } else if (data.Button == TMouseButton::Right) {
    FToolPopupMenu = true;
  }
}

void TShapeTool::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (InGesture(documentID, data))
    FEventHandler->MouseMove(documentID, data);
}

void TShapeTool::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (InGesture(documentID, data)) {
    FEventHandler->MouseUp(documentID, data);
    // Cleared only after the handler has finished, so the tool still counts as in use while the
    // handler completes the shape.
    FToolInUse = false;
  }
  // Outside the condition because a right click never starts a gesture but still needs its menu.
  ShowPopupMenu(data);
}

void TShapeTool::MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) {
  FEventHandler->MouseCursor(documentID, data, cursor);
}

void RegisterShapeToolTypes() {
  RegisterTool<TShapeTool, IShapeTool>(QStringLiteral("TShapeTool"));
  RegisterShapeToolEventsItem();
  RegisterShapeToolEventsExecutorTypes();
}
