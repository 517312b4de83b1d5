/*
 * Turns a document's view during a drag by adding up small angle differences. The press fixes the
 * centre and the first pointer angle, a move adds the change since the previous one to the
 * document's angle, and the release ends the gesture. Drags and directly set angles both end in
 * SetViewAngle, which makes the change and asks for the repaint.
 */
#include "tools/Velmira.Tools.RotateView.h"

#include "core/Core.Common.h"
#include "document/Core.DocumentData.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.Base.Text.h"
#include "tools/Velmira.Tools.h"

TRotateViewTool::TRotateViewTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                                 std::shared_ptr<IPreferences> preferences, std::shared_ptr<IQuickInfo> quickInfo,
                                 std::shared_ptr<ILocalization> localization)
    : TBaseTool(std::move(documents), std::move(messenger), std::move(preferences)),
      FQuickInfo(std::move(quickInfo)), FLocalization(std::move(localization)) {}

void TRotateViewTool::Initialize() {
  FCenter = {};
  FLastAngle = 0;
}

int32_t TRotateViewTool::GetActiveDocumentIDOf() const { return GetActiveDocumentID(*FDocuments); }

// Sends 0 when the document is not found, so receivers get a value even without a document.
void TRotateViewTool::SendAngleChanged(int32_t documentID) {
  const std::shared_ptr<IDocument> document = FDocuments->Get(documentID);
  FMessenger->SendMessage(this, std::make_unique<TRotateViewToolAngleChangedMessage>(document ? document->GetAngle() : 0));
}

TPoint TRotateViewTool::GetViewportCenter(int32_t documentID) const {
  std::shared_ptr<IDocument> document;
  const TDocumentData* data = GetDocumentAndData(*FDocuments, documentID, document);
  if (!data)
    return {};
  // The halves are whole numbers: a document 101 pixels wide has its centre at 50.
  return document->Convert({data->Width() / 2, data->Height() / 2}, TDocumentConvertOption::DocumentToViewport);
}

int32_t TRotateViewTool::GetMouseAngle(const TToolMouseEventData& data) const {
  // Subtracted in 64 bits, because two 32-bit coordinates can lie further apart than 32 bits can
  // hold. A difference out of that range, or one without an angle, gives the last angle, so the
  // move counts as no turn.
  const int64_t dx = int64_t(data.ViewportPos.X) - FCenter.X, dy = int64_t(data.ViewportPos.Y) - FCenter.Y;
  float angle = 0;
  if (dx < INT32_MIN || dx > INT32_MAX || dy < INT32_MIN || dy > INT32_MAX ||
      !PointAngle({int32_t(dx), int32_t(dy)}, angle))
    return FLastAngle;
  return RoundToInt32(angle);
}

void TRotateViewTool::SetViewAngle(int32_t documentID, int32_t angle) {
  const std::shared_ptr<IDocument> document = FDocuments->Get(documentID);
  if (!document || document->GetAngle() == angle)
    return;
  document->SetAngle(angle);
  FDocuments->Update(documentID);
  document->Update(WholeDocumentArea, TDocumentUpdateOption::Repaint);
}

void TRotateViewTool::RotateViewBy(int32_t documentID, int32_t delta) {
  const std::shared_ptr<IDocument> document = FDocuments->Get(documentID);
  // Adds to the angle the document has now: at 90 degrees a delta of 7 asks for 97.
  if (document && delta != 0)
    SetViewAngle(documentID, document->GetAngle() + delta);
}

void TRotateViewTool::ShowQuickInfo(TQuickInfoStyle style) {
  // A callback is passed instead of a finished text, so each call reads the document's angle at
  // that moment.
  FQuickInfo->Show(style, [this] { return GetText(); });
}

QString TRotateViewTool::GetText() const {
  const std::shared_ptr<IDocument> document = FDocuments->GetActive();
  if (!document)
    return QStringLiteral("---");
  return ToolText(*FLocalization, QStringLiteral("Angle: %d %s"),
                  {QString::number(document->GetAngle()), FLocalization->TranslateText(QStringLiteral("°"))});
}

void TRotateViewTool::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  if (!BeginPress(documentID, data))
    return;
  FToolInUse = true;
  SetMarchingAntsEnabled(documentID, false);
  // The centre must be set before GetMouseAngle, which measures from it.
  FCenter = GetViewportCenter(documentID);
  // A press on an axis through the centre starts from 0.
  FLastAngle = 0;
  FLastAngle = GetMouseAngle(data);
  ShowQuickInfo(TQuickInfoStyle::StayOnTop);
}

void TRotateViewTool::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (!FToolInUse || documentID == NoDocumentID)
    return;
  const int32_t angle = GetMouseAngle(data);
  if (angle != FLastAngle) {
    // Turning by the difference keeps the view from jumping at the press: a pointer going from 30
    // to 37 degrees turns the view by 7, whatever its angle was.
    RotateViewBy(documentID, angle - FLastAngle);
    FQuickInfo->Update();
  }
  FLastAngle = angle;
}

void TRotateViewTool::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (InGesture(documentID, data)) {
    FQuickInfo->Hide();
    FToolInUse = false;
    SetMarchingAntsEnabled(documentID, true);
  }
  ShowPopupMenu(data);
}

void TRotateViewTool::RotateTo(int32_t angle) {
  const std::shared_ptr<IDocument> document = FDocuments->GetActive();
  // An angle set during a drag is ignored, so it cannot disturb the drag or replace its lasting
  // quick info with one that hides itself.
  if (!document || FToolInUse)
    return;
  SetViewAngle(document->ID(), angle);
  ShowQuickInfo(TQuickInfoStyle::AutoHide);
}

void RegisterRotateViewToolTypes() {
  RegisterTool<TRotateViewTool, IRotateViewTool>(QStringLiteral("TRotateViewTool"));
}
