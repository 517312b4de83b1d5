/*
 * Makes a wand selection from a press and its release. The press stores the point and mode and
 * calls BeginSelecting; the release copies them into a click and either runs Select through the
 * command factory, deselects, or finishes directly. Each route is given a closing step that calls
 * EndSelecting, the counterpart of BeginSelecting. The stored fields matter only between press and
 * release.
 */
#include "tools/magicwand/Velmira.Tools.MagicWand.EventHandler.Create.h"

#include "document/Core.DocumentData.h"
#include "tools/Velmira.Tools.Helpers.h"
#include "tools/selection/Velmira.Tools.Selection.EventHandler.Create.h"

TMagicWandToolEventHandlerCreate::TMagicWandToolEventHandlerCreate(TMagicWandToolBase& magicWandTool)
    : TMagicWandToolEventHandlerBase(magicWandTool), FTool(magicWandTool),
      FCreator(std::make_shared<TMagicWandToolCreate>(magicWandTool.Documents(), magicWandTool.Check(),
                                                      magicWandTool.Progress(), magicWandTool.Localization(),
                                                      magicWandTool.Messenger())),
      FWarning(magicWandTool.Messenger()) {}

TMagicWandToolEventHandlerCreate::~TMagicWandToolEventHandlerCreate() = default;

bool TMagicWandToolEventHandlerCreate::CanHandleMouse(int32_t documentID, const TToolMouseEventData&) {
  const TDocumentData* data = DocumentData(documentID);
  const TPixelLayer* layer = data ? data->Layer().Active() : nullptr;
  // When all layers are sampled, any active layer will do, even a hidden one or a group. Otherwise
  // the active layer itself is the source, so it must be visible and not a group.
  return layer && (FTool.Settings().FAllLayer || (layer->Visible() && layer->Style() != TLayerStyle::Group));
}

void TMagicWandToolEventHandlerCreate::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  FIsValid = CanHandleMouse(documentID, data);
  if (!FIsValid)
    return;
  FStartPos = data.DocumentPos;
  // The mode is fixed at the press, so letting go of Shift before the release does not change it.
  FMode = ChooseAddMode(DocumentData(documentID), data.Shift, FTool.Settings().FMode);
  FTool.BeginSelecting(documentID, FMode);
}

void TMagicWandToolEventHandlerCreate::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (!FIsValid)
    return;
  // Cleared first, so a second release without a new valid press does nothing.
  FIsValid = false;
  CheckAndSelect(documentID, data.Button);
}

void TMagicWandToolEventHandlerCreate::CheckAndSelect(int32_t documentID, TMouseButton button) {
  const TMagicWandToolSettings& settings = FTool.Settings();
  // A copy of everything the worker reads: the next press or the option panel may change the
  // fields meanwhile.
  const TMagicWandClick click{FStartPos,           FMode,          settings.FSampleSize, settings.FTolerance,
                              settings.FAntiAlias, settings.FContiguous, settings.FAllLayer};
  FStartPos = {};
  FMode = TZTKSelectionAddMode::Normal;
  TMagicWandToolBase& tool = FTool;
  TSelectionToolWarning& warning = FWarning;
  // Works in two stages: done(selected, warn) only builds the closing step, and calling its result
  // runs it. The tool and the warning are captured by reference and must outlive the action; the
  // rest is copied.
  const auto done = [&tool, &warning, documentID, button, mode = click.Mode](bool selected, bool warn) {
    return [=, &tool, &warning] { tool.EndSelecting(warning, documentID, button, mode, selected, warn); };
  };
  // Refused or failed: the ants and the interface come back, but nothing is reported.
  const TToolActionDone fallback = done(false, false);
  // Uses the copy in click, since FStartPos has already been cleared.
  if (FCreator->IsPosValid(documentID, click.Pos)) {
    ExecuteToolAction(
        tool.CommandFactory(),
        [&tool, creator = FCreator, documentID, click, done]() -> TToolActionDone {
          const TToolResult result = creator->Select(documentID, click, false);
          // Select runs in the action, while ShowError waits for the returned closing step. If
          // ShowError answers true, warn becomes false, so an error and the warning do not both
          // appear.
          return [&tool, result, done] { done(true, !tool.ShowError(result))(); };
        },
        fallback);
  } else if (HasSelection(DocumentData(documentID)) && click.Mode == TZTKSelectionAddMode::Normal) {
    // A plain click outside the document removes an existing selection. With another mode, or with
    // nothing selected, the branch below leaves the selection alone and only closes with the
    // warning on.
    tool.ExecuteDeselect(documentID, done(false, true), fallback);
  } else {
    done(false, true)();
  }
}

void TMagicWandToolEventHandlerCreate::MouseCursor(int32_t documentID, const TToolMouseEventData& data,
                                                   TCustomCursor& cursor) {
  if (!CanHandleMouse(documentID, data)) {
    cursor = TCustomCursor::No;
    return;
  }
  // Uses the same ChooseAddMode as the press, so the cursor shows the mode a click would get with
  // the present Shift state.
  cursor = FTool.DefaultCursor() ? AddModeCursor(ChooseAddMode(DocumentData(documentID), data.Shift, FTool.Settings().FMode),
                                                 TCustomCursor::MagicWandToolNormal)
                                 : TCustomCursor::ToolPixel;
}
