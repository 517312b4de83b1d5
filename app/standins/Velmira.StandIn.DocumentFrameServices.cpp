#include "app/standins/Velmira.StandIn.DocumentFrameServices.h"

#include "core/Core.TypesRegistry.h"
#include "tools/Velmira.Tools.h"

namespace StandIn {

TStandInZoomTool::TStandInZoomTool(std::shared_ptr<IDocuments> documents) : FDocuments(std::move(documents)) {}

void TStandInZoomTool::ZoomTo(float scale) {
  if (const std::shared_ptr<IDocument> document = FDocuments->GetActive()) {
    document->SetScale(scale);
    Announce(*document);
  }
}

void TStandInZoomTool::ZoomBy(float factor, TPoint scrollPos) {
  if (const std::shared_ptr<IDocument> document = FDocuments->GetActive()) {
    document->SetScale(document->GetScale() * factor);
    document->Scroll(scrollPos.X, scrollPos.Y, TDocumentScrollOption::ToCursor);
    Announce(*document);
  }
}

// As the zoom tool does after every change: the document's tab shows the new scale in its
// title, and the view is painted at it.
void TStandInZoomTool::Announce(IDocument& document) {
  FDocuments->Update(document.ID());
  document.Update(WholeDocumentArea, TDocumentUpdateOption::Repaint);
}

void TStandInZoomTool::ZoomIn(TPoint scrollPos) { ZoomBy(2.0f, scrollPos); }

void TStandInZoomTool::ZoomOut(TPoint scrollPos) { ZoomBy(0.5f, scrollPos); }

TStandInRotateViewTool::TStandInRotateViewTool(std::shared_ptr<IDocuments> documents)
    : FDocuments(std::move(documents)) {}

void TStandInRotateViewTool::RotateTo(int32_t angle) {
  if (const std::shared_ptr<IDocument> document = FDocuments->GetActive())
    document->SetAngle(angle);
}

TStandInShortcutsEditorHelper::TStandInShortcutsEditorHelper(std::shared_ptr<ILocalization> localization)
    : FLocalization(std::move(localization)) {}

QString TStandInShortcutsEditorHelper::GetToolName(TToolName name) const {
  return name == TToolName::Unknown ? QString() : FLocalization->TranslateText(ToolNameToString(name));
}

} // namespace StandIn

void RegisterStandInDocumentFrameServicesTypes() {
  using namespace StandIn;
  TTypesRegistry::Add<IZoomTool, TStandInZoomTool>().AsSingleton();
  TTypesRegistry::Add<IRotateViewTool, TStandInRotateViewTool>().AsSingleton();
  TTypesRegistry::Add<IKeyboardShortcutsEditorHelper, TStandInShortcutsEditorHelper>().AsSingleton();
}
