/*
 * Gives the document frames simple zoom, rotation and tool queries, and registers them as
 * singletons. The view tools keep no scale or angle of their own: they look up the active document
 * on each call, change it directly, and do nothing when none is active. The tool queries likewise
 * ask for the active tool each time, so a switch of document or tool needs no notice here.
 */
#include "ui/mainwindow/Velmira.StandIn.DocumentFrameServices.h"

#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.PaintingTool.h"
#include "tools/Velmira.Tools.h"

TStandInZoomTool::TStandInZoomTool(std::shared_ptr<IDocuments> documents) : FDocuments(std::move(documents)) {}

void TStandInZoomTool::ZoomTo(float scale) {
  if (const std::shared_ptr<IDocument> document = FDocuments->GetActive())
    document->SetScale(scale);
}

void TStandInZoomTool::ZoomBy(float factor, TPoint scrollPos) {
  if (const std::shared_ptr<IDocument> document = FDocuments->GetActive()) {
    // The scale is set first so that the scroll works at the new one. From 1.5, zooming in gives
    // 3.0 and zooming out again 1.5; no limit is applied here.
    document->SetScale(document->GetScale() * factor);
    document->Scroll(scrollPos.X, scrollPos.Y, TDocumentScrollOption::ToCursor);
  }
}

void TStandInZoomTool::ZoomIn(TPoint scrollPos) { ZoomBy(2.0f, scrollPos); }

void TStandInZoomTool::ZoomOut(TPoint scrollPos) { ZoomBy(0.5f, scrollPos); }

TStandInRotateViewTool::TStandInRotateViewTool(std::shared_ptr<IDocuments> documents)
    : FDocuments(std::move(documents)) {}

void TStandInRotateViewTool::RotateTo(int32_t angle) {
  if (const std::shared_ptr<IDocument> document = FDocuments->GetActive())
    document->SetAngle(angle);
}

TStandInToolsHelper::TStandInToolsHelper(std::shared_ptr<ITools> tools) : FTools(std::move(tools)) {}

// A tool counts as busy when it says it is in use or, failing that, when it has a painting facet
// that is painting. A tool without that facet is judged by the first test alone.
bool TStandInToolsHelper::ToolInUseOrIsPainting() const {
  const std::shared_ptr<ITool> active = FTools->GetActive();
  if (!active)
    return false;
  if (active->GetInUse())
    return true;
  const std::shared_ptr<IPaintingTool> painting = ToolFacet<IPaintingTool>(active);
  return painting && painting->GetIsPainting();
}

bool TStandInToolsHelper::ActiveToolInUseSupportsBestTool(TBestToolName name) const {
  // Indexed by the numeric value of TBestToolName, so the order must follow that enum and its
  // values must stay within 0 to 2.
  static constexpr TToolOption WhileInUse[] = {TToolOption::SupportsDragWhileInUse,
                                               TToolOption::SupportsZoomWhileInUse,
                                               TToolOption::SupportsRotateViewWhileInUse};
  const std::shared_ptr<ITool> active = FTools->GetActive();
  return active && active->GetOptions().Contains(WhileInUse[std::size_t(name)]);
}

// The event data plays no part: the answer is the mouse facet of whichever tool is active.
std::shared_ptr<IToolMouseEvents> TStandInToolsHelper::GetBestToolMouseEvents(const TToolMouseEventData&) const {
  return ToolFacet<IToolMouseEvents>(FTools->GetActive());
}

void TStandInSaveDocumentHelper::SaveSync() {
  TLog<TStandInSaveDocumentHelper>::Warning("Saving from a document window is not available");
}

TStandInShortcutsEditorHelper::TStandInShortcutsEditorHelper(std::shared_ptr<ILocalization> localization)
    : FLocalization(std::move(localization)) {}

QString TStandInShortcutsEditorHelper::GetToolName(TToolName name) const {
  // Unknown is caught first, so its value name never reaches the translation.
  return name == TToolName::Unknown ? QString() : FLocalization->TranslateText(ToolNameToString(name));
}

void RegisterStandInDocumentFrameServicesTypes() {
  TTypesRegistry::Add<IZoomTool, TStandInZoomTool>().AsSingleton();
  TTypesRegistry::Add<IRotateViewTool, TStandInRotateViewTool>().AsSingleton();
  TTypesRegistry::Add<IToolsHelper, TStandInToolsHelper>().AsSingleton();
  TTypesRegistry::Add<ISaveDocumentHelper, TStandInSaveDocumentHelper>().AsSingleton();
  TTypesRegistry::Add<TStandInShortcutsEditorHelper, TStandInShortcutsEditorHelper>().AsSingleton();
}
