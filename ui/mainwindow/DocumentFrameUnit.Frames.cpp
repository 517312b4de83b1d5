#include "ui/mainwindow/DocumentFrameUnit.Frames.h"

#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.h"
#include "tools/view/DocumentFrameUnit.ToolsEventHelper.h"
#include "tools/view/Velmira.Tools.Base.ShapeOverlayAdapter.h"
#include "tools/view/Velmira.Tools.Shape.OverlayAdapter.h"
#include "tools/view/Velmira.Tools.Crop.EditOverlayAdapter.h"
#include "tools/view/Velmira.Tools.Gradient.EditOverlayAdapter.h"
#include "tools/view/Velmira.Tools.Painting.OverlaysAdapter.h"
#include "tools/view/Velmira.Tools.Painting.ViewerAdapter.h"
#include "tools/view/Velmira.Tools.Selection.CreateOverlay.h"
#include "tools/view/Velmira.Tools.Text.EditOverlay.h"
#include "tools/view/Velmira.Tools.SelectionTransform.OverlayAdapter.h"
#include "tools/view/Velmira.Tools.Transform.OverlayAdapter.h"
#include "ui/mainwindow/DocumentFrameUnit.h"

TDocumentFrames::TDocumentFrames(std::shared_ptr<TContainer> container) : FContainer(std::move(container)) {
  InstallPaintingToolViewers();
  InstallPaintingToolOverlays();
  InstallToolShapeOverlays();
  InstallSelectionToolCreateOverlays();
  InstallCropToolEditOverlays();
  InstallGradientToolEditOverlays();
  InstallShapeToolOverlays();
  InstallTransformToolOverlays();
  InstallSelectionTransformToolOverlays();
  InstallTextToolEditOverlays();
}

TOVTDocumentCustomFrame* TDocumentFrames::Create(QWidget* owner, std::unique_ptr<TDocumentData> data) {
  TContainer& c = *FContainer;
  TDocumentFrameServices services{c.Resolve<IPreferences>(),
                                  c.Resolve<IDialogs>(),
                                  c.Resolve<ILocalization>(),
                                  c.Resolve<ITools>(),
                                  c.Resolve<IToolsHelper>(),
                                  c.Resolve<TToolsEventHelper>(),
                                  c.Resolve<IErrorHandler>(),
                                  c.Resolve<IFrames>(),
                                  c.Resolve<ISaveDocumentHelper>(),
                                  c.Resolve<IPenTablet>(),
                                  c.Resolve<IZoomTool>(),
                                  c.Resolve<IGestureHelper>(),
                                  c.Resolve<IDocumentFrameStatusBar>(),
                                  c.Resolve<IMessenger>()};
  auto* frame = new TDocumentFrame(owner, std::move(services));
  frame->InitData(std::move(data));
  return frame;
}

std::shared_ptr<IDocument> TDocumentFrames::Document(TOVTDocumentCustomFrame* frame) {
  auto* documentFrame = qobject_cast<TDocumentFrame*>(frame);
  return documentFrame ? documentFrame->Handle() : nullptr;
}

void TDocumentFrames::InitDocumentViewer(TOVTDocumentCustomFrame* frame) {
  if (auto* documentFrame = qobject_cast<TDocumentFrame*>(frame))
    documentFrame->InitDocumentViewer();
}

void TDocumentFrames::UpdateDocumentViewer(TOVTDocumentCustomFrame* frame) {
  if (auto* documentFrame = qobject_cast<TDocumentFrame*>(frame))
    documentFrame->UpdateDocumentViewer();
}

void RegisterDocumentFrameTypes() {
  TTypesRegistry::Add<IDocumentFrames, TDocumentFrames>().AsSingleton();
  RegisterGestureHelperTypes();
  RegisterDocumentFrameStatusBarTypes();
}
