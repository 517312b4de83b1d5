#include "tests/tools/Velmira.Tools.BrushRoad.h"

#include "tests/support/Velmira.FakeColors.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.QtPenTablet.h"
#include "tools/Velmira.Tools.Brush.EventsExecutor.h"
#include "tools/Velmira.Tools.Painting.ViewerAdapter.h"

#include <QCoreApplication>
#include <QUuid>

std::vector<uint8_t> ActiveLayerPixels(const TDocumentData& document) {
  const TZTKBitmap& bitmap = document.Layer().Active()->Pixel();
  std::vector<uint8_t> data(std::size_t(bitmap.Width()) * bitmap.Height() * bitmap.Bpp());
  bitmap.TileManager()->ReadTileData(0, 0, bitmap.Width() - 1, bitmap.Height() - 1, data.data(),
                                     bitmap.Width() * bitmap.Bpp());
  return data;
}

void TBrushRoadTest::SetUp() {
  TEngineTest::SetUp();
  RegisterBrushToolEventsItem();
  FPreferences->SetValue(TPreferencesEntry::BrushSmoothing, false);
  auto settings = TPaintCoreBrushSettings::Default();
  settings.Size_Size = FSetup.BrushSize;
  settings.Opacity_Opacity = FSetup.Opacity;
  FPresets->BrushLibrary->AddActive(QUuid::createUuid(), settings);
  FEngine = std::make_shared<TPaintCore>(FSetup.EngineSeed);
  FEngine->Initialize();
  FEngine->OnError = [this](TPaintCore&, const std::exception* error) {
    std::lock_guard lock(FErrorsLock);
    FErrors.append(error ? QString::fromUtf8(error->what()) : QStringLiteral("unknown"));
  };
  FTool = std::make_shared<TBrushTool>(FDocuments, FMessenger, FEngine, FPreferences,
                                       std::make_shared<TStandInQuickInfo>(), std::make_shared<TStandInLocalization>(),
                                       std::make_shared<TFakeColors>(), FPresets, FUserInteraction,
                                       std::make_shared<TStandInPaintingFrames>(),
                                       std::make_shared<TStandInQtPenTablet>(), std::make_shared<TStandInBrushHistory>());
  FTools = std::make_shared<TTools>(FMessenger, std::vector<std::shared_ptr<ITool>>{FTool});
  FTools->Initialize();
  FHelper = std::make_unique<TToolsEventHelper>(FTools, std::make_shared<TRecordingErrorHandler>(),
                                                std::make_shared<TStandInCustomCursor>(), FDocuments);
  FFrame = std::make_unique<TStandInDocumentFrame>(1, FSetup.DocumentWidth, FSetup.DocumentHeight, *FHelper, *FTools,
                                                   *FDocuments, *FMessenger);
  FFrame->resize(FSetup.ViewSize);
  FFrame->Viewer().setGeometry(0, 0, FSetup.ViewSize.width(), FSetup.ViewSize.height());
  Document().Layer().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
  FFrame->show();
  InstallPaintingToolViewers();
  QCoreApplication::processEvents();
}

void TBrushRoadTest::TearDown() {
  FFrame.reset();
  FHelper.reset();
  FTools.reset();
  FTool.reset();
  TPaintingToolViewers::SetResolver({});
  FEngine.reset();
  TEngineTest::TearDown();
}

TPoint TBrushRoadTest::DocumentPos(QPoint at) {
  return FFrame->Viewer().ControlToBitmap({at.x(), at.y()}, TRectRounding::Inside);
}
