/*
 * Connects the drag handler, the session settings and the grid kept in the document. Values flow
 * both ways: a setter stores into FSettings and ApplySettings copies that to the grid, while
 * ReadSettings takes a grid's values back when the document is switched or updated. The
 * PerspectiveGridCustomized flag steers this: a grid with it set is read from, and is overwritten
 * only by force. Setters and Reset collect their changes through ChangeActive, whereas a drag
 * holds its change set in FDragChanges from press to release.
 */
#include "tools/Velmira.Tools.PerspectiveGrid.h"

#include "document/Core.DocumentData.ChangesScope.h"
#include "document/Core.DocumentData.h"
#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.h"

#include <algorithm>

TPerspectiveGridTool::TPerspectiveGridTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                                           std::shared_ptr<IPreferences> preferences,
                                           std::shared_ptr<IUserInteraction> userInteraction,
                                           std::shared_ptr<IQuickInfo> quickInfo,
                                           std::shared_ptr<ILocalization> localization)
    : TBaseTool(std::move(documents), std::move(messenger), std::move(preferences)),
      FUserInteraction(std::move(userInteraction)), FQuickInfo(std::move(quickInfo)),
      FLocalization(std::move(localization)) {
  Initialize();
}

// Defined here because the header only forward-declares TDocumentChangesScope, and destroying
// FDragChanges needs the complete type.
TPerspectiveGridTool::~TPerspectiveGridTool() = default;

void TPerspectiveGridTool::Initialize() {
  // A repeated call builds both objects anew, which drops loaded settings and ends the life of
  // what EventHandler() and Settings() returned.
  FEventHandler = std::make_unique<TPerspectiveGridToolEventHandler>(FDocuments, FQuickInfo, FLocalization);
  FSettings = std::make_unique<TPerspectiveGridToolSettings>(FPreferences);
}

bool TPerspectiveGridTool::LoadSession(const TSessionValues& values) {
  try {
    // Settings are assigned key by key, so those read before an exception keep their new values
    // although the result is false.
    FSettings->LoadFromSession(values);
  } catch (...) {
    return false;
  }
  return true;
}

bool TPerspectiveGridTool::SaveSession(TSessionValues& values) {
  try {
    FSettings->SaveToSession(values);
  } catch (...) {
    return false;
  }
  return true;
}

void TPerspectiveGridTool::Activated() { SetEditMode(GetActiveDocumentID(*FDocuments), true); }

void TPerspectiveGridTool::Deactivated() { SetEditMode(GetActiveDocumentID(*FDocuments), false); }

void TPerspectiveGridTool::DocumentChanged(int32_t prevDocumentID, int32_t newDocumentID) {
  // Edit mode moves along with the active document. The settings then take on the new grid's
  // values; a grid that is not customized leaves them as they were.
  SetEditMode(prevDocumentID, false);
  SetEditMode(newDocumentID, true);
  ReadSettings(newDocumentID);
}

void TPerspectiveGridTool::Repaint(int32_t documentID) {
  if (const std::shared_ptr<IDocument> document = FDocuments->Get(documentID))
    document->Update(WholeDocumentArea, TDocumentUpdateOption::Repaint);
}

// The edit mode is the view's concern alone: no undo step, no change set.
void TPerspectiveGridTool::SetEditMode(int32_t documentID, bool value) {
  std::shared_ptr<IDocument> document;
  TDocumentData* data = GetDocumentAndData(*FDocuments, documentID, document);
  if (!data)
    return;
  TGridAccess& grid = data->Grid();
  if (grid.PerspectiveEditMode() != value)
    grid.SetPerspectiveEditMode(value);
  // The rebuild also runs when the mode was already right; a hidden grid is left for the time it
  // is shown.
  if (grid.PerspectiveVisible()) {
    document->Grid(TDocumentGridOption::Rebuild);
    Repaint(documentID);
  }
}

void TPerspectiveGridTool::SetPerspectiveVisible(int32_t documentID, bool value) {
  std::shared_ptr<IDocument> document;
  TDocumentData* data = GetDocumentAndData(*FDocuments, documentID, document);
  if (!data || data->Grid().PerspectiveVisible() == value)
    return;
  data->Grid().SetPerspectiveVisible(value);
  document->Grid(TDocumentGridOption::Rebuild);
  SetModified(documentID);
  // Needs the visibility set above, as ApplySettings passes over a hidden grid. A grid shown for
  // the first time gets the tool's settings and becomes customized; one with values of its own
  // keeps them. The repaint is left to the call below.
  ApplySettings(documentID, false, false, false);
  Repaint(documentID);
  FMessenger->SendMessage(this, std::make_unique<TPerspectiveGridToolChangedMessage>());
}

void TPerspectiveGridTool::SetModified(int32_t documentID) {
  TDocumentData* data = GetDocumentData(*FDocuments, documentID);
  if (!data || data->Modified())
    return;
  data->SetModified(true);
  FDocuments->Update(documentID);
}

void TPerspectiveGridTool::ApplySettings(int32_t documentID, bool force, bool repaint, bool addHistory) {
  TDocumentData* data = GetDocumentData(*FDocuments, documentID);
  if (!data)
    return;
  TGridAccess& grid = data->Grid();
  // Even force does not reach a hidden grid; a setter then changes only the tool's settings.
  if (!grid.PerspectiveVisible() || !(force || !data->ToolSettings().PerspectiveGridCustomized()))
    return;
  // Has to precede the setters, because the undo step keeps the grid as it stands at this moment.
  if (addHistory)
    AddPerspectiveGridHistory(*data, *FLocalization);
  data->ToolSettings().SetPerspectiveGridCustomized(true);
  grid.SetPerspectiveHVisible(FSettings->FHorzVisible);
  grid.SetPerspectiveVVisible(FSettings->FVertVisible);
  grid.SetPerspectiveSpacing(FSettings->FSpacing);
  grid.SetPerspectiveHColor(FSettings->FHorzColor);
  grid.SetPerspectiveVColor(FSettings->FVertColor);
  if (repaint)
    Repaint(documentID);
}

void TPerspectiveGridTool::ReadSettings(int32_t documentID) {
  const TDocumentData* data = GetDocumentData(*FDocuments, documentID);
  if (!data || !data->ToolSettings().PerspectiveGridCustomized())
    return;
  const TGridAccess& grid = data->Grid();
  FSettings->FHorzVisible = grid.PerspectiveHVisible();
  FSettings->FVertVisible = grid.PerspectiveVVisible();
  // A spacing of 70000 becomes 65535 and -5 becomes 0; a bare cast would turn 70000 into 4464.
  FSettings->FSpacing = uint16_t(std::clamp(grid.PerspectiveSpacing(), 0, 65535));
  FSettings->FHorzColor = grid.PerspectiveHColor();
  FSettings->FVertColor = grid.PerspectiveVColor();
  FMessenger->SendMessage(this, std::make_unique<TPerspectiveGridToolChangedMessage>());
}

void TPerspectiveGridTool::ChangeActive(const std::function<void(int32_t documentID)>& change) {
  const std::shared_ptr<IDocument> document = FDocuments->GetActive();
  // Reset dereferences the document's data without a check of its own and relies on this one.
  if (!document || !document->Data())
    return;
  // Opened before change runs, so that the edits fall inside it. An exception from change leaves
  // without reaching Publish.
  TDocumentChangesScope changes(document, FMessenger);
  change(document->ID());
  changes.Publish();
}

void TPerspectiveGridTool::Reset() {
  ChangeActive([this](int32_t documentID) {
    TDocumentData& data = *GetDocumentData(*FDocuments, documentID);
    AddPerspectiveGridHistory(data, *FLocalization);
    TGridAccess& grid = data.Grid();
    grid.ResetPerspective();
    grid.SetPerspectiveHColor(FSettings->DefaultHorzColor());
    grid.SetPerspectiveVColor(FSettings->DefaultVertColor());
    // Set before ReadSettings, which returns at once for a grid that is not customized.
    data.ToolSettings().SetPerspectiveGridCustomized(true);
    SetModified(documentID);
    ReadSettings(documentID);
    Repaint(documentID);
  });
}

bool TPerspectiveGridTool::GetVisible() {
  const TDocumentData* data = GetDocumentData(*FDocuments, GetActiveDocumentID(*FDocuments));
  return data && data->Grid().PerspectiveVisible();
}

void TPerspectiveGridTool::SetVisible(bool value) {
  ChangeActive([this, value](int32_t documentID) { SetPerspectiveVisible(documentID, value); });
}

void TPerspectiveGridTool::SetHorzVisible(bool value) {
  if (value == FSettings->FHorzVisible)
    return;
  // Stored first, since ApplySettings copies the whole of FSettings to the grid. The new value
  // stays for later grids even when no document is active.
  FSettings->FHorzVisible = value;
  ChangeActive([this](int32_t documentID) { ApplySettings(documentID, true, true, true); });
}

void TPerspectiveGridTool::SetHorzColor(TColorRGB8 value) {
  if (value == FSettings->FHorzColor)
    return;
  FSettings->FHorzColor = value;
  ChangeActive([this](int32_t documentID) { ApplySettings(documentID, true, true, true); });
}

void TPerspectiveGridTool::SetVertVisible(bool value) {
  if (value == FSettings->FVertVisible)
    return;
  FSettings->FVertVisible = value;
  ChangeActive([this](int32_t documentID) { ApplySettings(documentID, true, true, true); });
}

void TPerspectiveGridTool::SetVertColor(TColorRGB8 value) {
  if (value == FSettings->FVertColor)
    return;
  FSettings->FVertColor = value;
  ChangeActive([this](int32_t documentID) { ApplySettings(documentID, true, true, true); });
}

void TPerspectiveGridTool::SetSpacing(uint16_t value, bool mergeUndo) {
  if (value == FSettings->FSpacing)
    return;
  FSettings->FSpacing = value;
  // Merging adds no undo step: going from 100 to 110 without it, then to 120 and 130 with it,
  // leaves one step that returns to 100.
  ChangeActive([this, mergeUndo](int32_t documentID) { ApplySettings(documentID, true, true, !mergeUndo); });
}

void TPerspectiveGridTool::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  // A left press beside the grid starts nothing and leaves the menu disarmed.
  if (!BeginPress(documentID, data, data.Button == TMouseButton::Left) ||
      !FEventHandler->CanHandle(documentID, data.DocumentPos))
    return;
  FToolInUse = true;
  FUserInteraction->Block(BlockedInteractions);
  SetMarchingAntsEnabled(documentID, false);
  // Opened before the handler gets the press, so the first move already falls into this change
  // set.
  FDragChanges = std::make_unique<TDocumentChangesScope>(FDocuments->Get(documentID), FMessenger);
  FEventHandler->MouseDown(documentID, data);
}

void TPerspectiveGridTool::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (InGesture(documentID, data))
    FEventHandler->MouseMove(documentID, data);
}

void TPerspectiveGridTool::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (InGesture(documentID, data)) {
    FEventHandler->MouseUp(documentID, data);
    FToolInUse = false;
    SetMarchingAntsEnabled(documentID, true);
    FUserInteraction->Unblock(BlockedInteractions);
    SetModified(documentID);
    // Moving the scope out leaves FDragChanges null before Publish runs, and the scope is
    // destroyed before the popup menu is reached.
    if (const std::unique_ptr<TDocumentChangesScope> changes = std::move(FDragChanges))
      changes->Publish();
  }
  ShowPopupMenu(data);
}

void TPerspectiveGridTool::MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) {
  cursor = FEventHandler->MouseCursor(documentID, data.DocumentPos);
}

void RegisterPerspectiveGridToolTypes() {
  RegisterTool<TPerspectiveGridTool, IPerspectiveGridTool>(QStringLiteral("TPerspectiveGridTool"));
}
