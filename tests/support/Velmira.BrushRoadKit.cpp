#include "tests/support/Velmira.BrushRoadKit.h"

#include "view/ZTK.ImageRotatingViewer.h"
#include "tests/support/Velmira.FakeColors.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.QtPenTablet.h"
#include "tests/support/Velmira.StandIn.RecordingQuickInfo.h"
#include "tools/Velmira.Tools.Brush.EventsItem.h"
#include "tools/view/Velmira.Tools.Painting.ViewerAdapter.h"

#include <QCoreApplication>
#include <QUuid>

void TBrushRoadKit::Open(const TBrushRoadSetup& setup) {
  RegisterBrushToolEventsItem();
  FPreferences->SetValue(TPreferencesEntry::BrushSmoothing, false);
  auto settings = TPaintCoreBrushSettings::Default();
  settings.Size_Size = setup.BrushSize;
  settings.Opacity_Opacity = setup.Opacity;
  // Size and opacity come from the setup and the other settings keep their defaults; the variant
  // is already active when the tool is constructed.
  FBrushes.AddActive(QUuid::createUuid(), settings);
  FEngine = std::make_shared<TPaintCore>(setup.EngineSeed);
  FEngine->Initialize();
  // The handler captures this, so the kit must outlive any call the engine makes to it. Messages
  // are appended under FErrorsLock, and a null error is recorded as "unknown".
  FEngine->OnError = [this](TPaintCore&, const std::exception* error) {
    std::lock_guard lock(FErrorsLock);
    FErrors.append(error ? QString::fromUtf8(error->what()) : QStringLiteral("unknown"));
  };
  // Must precede the tool, whose constructor takes UserInteraction and BrushHistory from these
  // services.
  FServices = std::make_unique<TPaintingServices>(FPresets->BrushLibrary);
  FTool = std::make_shared<TBrushTool>(FDocuments, FMessenger, FEngine, FPreferences,
                                       std::make_shared<TStandInQuickInfo>(), std::make_shared<TStandInLocalization>(),
                                       std::make_shared<TFakeColors>(), FPresets, FServices->UserInteraction,
                                       std::make_shared<TStandInQtPenTablet>(), FServices->BrushHistory);
  FTools = std::make_shared<TTools>(FMessenger, std::vector<std::shared_ptr<ITool>>{FTool});
  FTools->Initialize();
  FHelper = std::make_unique<TToolsEventHelper>(FTools, std::make_shared<TRecordingErrorHandler>(),
                                                std::make_shared<TStandInCustomCursor>(), FDocuments);
  FFrame = std::make_unique<TStandInDocumentFrame>(1, setup.DocumentWidth, setup.DocumentHeight, *FHelper, *FTools,
                                                   *FDocuments, *FMessenger);
  FFrame->resize(setup.ViewSize);
  // The viewer covers the frame from its origin, so a position in one is the same position in the
  // other.
  FFrame->Viewer().setGeometry(0, 0, setup.ViewSize.width(), setup.ViewSize.height());
  Document().Layer().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
  FFrame->show();
  InstallPaintingToolViewers();
  // Handles the events that showing the window has queued, before the caller sends input.
  QCoreApplication::processEvents();
}

void TBrushRoadKit::Close() {
  // The frame was given plain references to the helper and the tools, so it goes before them.
  FFrame.reset();
  FHelper.reset();
  FTools.reset();
  FTool.reset();
  // The resolver is static and would otherwise stay set after this kit is closed.
  TPaintingToolViewers::SetResolver({});
  FServices.reset();
  // The tool was given a share of the engine too, so this reset comes after the tool's.
  FEngine.reset();
}
