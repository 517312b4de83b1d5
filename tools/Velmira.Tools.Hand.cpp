/*
 * Pans the view in three steps: a press stores the pointer position, each move scrolls by the
 * distance since the stored one, and a release ends the drag. FToolInUse marks the time between
 * press and release; moves outside it are ignored and centring is refused during it.
 */
#include "tools/Velmira.Tools.Hand.h"

#include "tools/Velmira.Tools.h"

bool THandTool::IsDragButton(TMouseButton button) const {
  if (button == TMouseButton::Left)
    return true;
  if (button != TMouseButton::Middle)
    return false;
  // Read on each call, so a changed preference applies from the next button event. A value that is
  // not Boolean counts as off.
  const TVariantValue thirdButton = FPreferences->GetValue(TPreferencesEntry::UseThirdMouseButton);
  return thirdButton.IsBoolean() && thirdButton.AsBoolean();
}

void THandTool::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  if (!BeginPress(documentID, data, IsDragButton(data.Button)))
    return;
  FLastMousePos = data.ViewportPos;
  FToolInUse = true;
  SetMarchingAntsEnabled(documentID, false);
}

void THandTool::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (!FToolInUse || documentID == NoDocumentID)
    return;
  if (const std::shared_ptr<IDocument> document = FDocuments->Get(documentID)) {
    // The difference is last minus current: a pointer going from 100 to 130 scrolls by -30.
    document->Scroll(FLastMousePos.X - data.ViewportPos.X, FLastMousePos.Y - data.ViewportPos.Y,
                     TDocumentScrollOption::ToPosition);
    document->Update(WholeDocumentArea, TDocumentUpdateOption::Repaint);
  }
  // Stored after each move, even when the document was not found, so the next step covers only the
  // newest distance.
  FLastMousePos = data.ViewportPos;
}

void THandTool::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  // Releasing a button that cannot drag leaves a running drag untouched.
  if (documentID != NoDocumentID && FToolInUse && IsDragButton(data.Button)) {
    FToolInUse = false;
    SetMarchingAntsEnabled(documentID, true);
  }
  // Reached on every release, whether or not it ended a drag.
  ShowPopupMenu(data);
}

void THandTool::CenterDocument() {
  const std::shared_ptr<IDocument> document = FDocuments->GetActive();
  if (!document || FToolInUse)
    return;
  document->Center();
  FDocuments->Update(document->ID());
  document->Update(WholeDocumentArea, TDocumentUpdateOption::Repaint);
}

void RegisterHandToolTypes() { RegisterTool<THandTool, IHandTool>(QStringLiteral("THandTool")); }
