// A stroke from synthesised Qt pointer events to the pixels of the active layer: the real
// canvas view, event routing, brush tool, stroke thread and engine, under the offscreen
// platform. The recorded stroke replays to the same pixels on a copy of the document.

#include "tools/Velmira.Tools.Brush.h"

#include "core/Core.MainThread.h"
#include "document/Core.DocumentData.Copier.h"
#include "engine/view/ZTK.ImageRotatingViewer.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.FakeColors.h"
#include "tests/support/Velmira.MainThreadWait.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"
#include "tests/support/Velmira.StandIn.DocumentFrame.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.MemoryDocuments.h"
#include "tests/support/Velmira.StandIn.PaintingServices.h"
#include "app/standins/Velmira.StandIn.PaintPresets.h"
#include "tests/support/Velmira.StandIn.QtPenTablet.h"
#include "tests/support/Velmira.StandIn.ToolServices.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tools/DocumentFrameUnit.ToolsEventHelper.h"
#include "tools/Velmira.Tools.Brush.EventsExecutor.h"
#include "tools/Velmira.Tools.Painting.ViewerAdapter.h"
#include "tools/Velmira.Tools.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QTest>

#include <chrono>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace {

std::vector<uint8_t> LayerPixels(const TDocumentData& document) {
  const TZTKBitmap& bitmap = document.Layer().Active()->Pixel();
  std::vector<uint8_t> data(std::size_t(bitmap.Width()) * bitmap.Height() * bitmap.Bpp());
  bitmap.TileManager()->ReadTileData(0, 0, bitmap.Width() - 1, bitmap.Height() - 1, data.data(),
                                     bitmap.Width() * bitmap.Bpp());
  return data;
}

class BrushToolEndToEndStress : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    RegisterBrushToolEventsItem();
    FPreferences->SetValue(TPreferencesEntry::BrushSmoothing, false);
    auto settings = TPaintCoreBrushSettings::Default();
    settings.Size_Size = 9;
    settings.Opacity_Opacity = 100;
    FPresets->BrushLibrary->AddActive(QUuid::createUuid(), settings);
    FEngine = std::make_shared<TPaintCore>(11);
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
    FFrame = std::make_unique<TStandInDocumentFrame>(1, 400, 300, *FHelper, *FTools, *FDocuments, *FMessenger);
    FFrame->resize(400, 300);
    FFrame->Viewer().setGeometry(0, 0, 400, 300);
    Document().Layer().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
    FFrame->show();
    InstallPaintingToolViewers();
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    FFrame.reset();
    FHelper.reset();
    FTools.reset();
    FTool.reset();
    TPaintingToolViewers::SetResolver({});
    FEngine.reset();
    TEngineTest::TearDown();
  }

  TDocumentData& Document() { return *FFrame->Document().Data(); }
  QWidget* Viewer() { return &FFrame->Viewer(); }
  TPoint DocumentPos(QPoint at) { return FFrame->Viewer().ControlToBitmap({at.x(), at.y()}, TRectRounding::Inside); }

  // Serves the stroke thread's calls on the main thread until condition holds. The view is
  // not painted meanwhile: it would read the layer's tiles while the stroke writes them.
  static bool WaitFor(const std::function<bool()>& condition) {
    return ServeMainThreadUntil(condition, std::chrono::seconds(60));
  }

  std::shared_ptr<TTestMessenger> FMessenger = std::make_shared<TTestMessenger>();
  std::shared_ptr<TStandInDocuments> FDocuments = std::make_shared<TStandInDocuments>(FMessenger);
  std::shared_ptr<TStandInPreferences> FPreferences = std::make_shared<TStandInPreferences>();
  std::shared_ptr<TStandInPaintPresets> FPresets = std::make_shared<TStandInPaintPresets>();
  std::shared_ptr<TStandInUserInteraction> FUserInteraction = std::make_shared<TStandInUserInteraction>();
  std::shared_ptr<TPaintCore> FEngine;
  std::shared_ptr<TBrushTool> FTool;
  std::shared_ptr<TTools> FTools;
  std::unique_ptr<TToolsEventHelper> FHelper;
  std::unique_ptr<TStandInDocumentFrame> FFrame;
  std::mutex FErrorsLock;
  QStringList FErrors;
};

TEST_F(BrushToolEndToEndStress, PointerStrokePaintsUndoesAndReplaysBitExact) {
  auto copy = TDocumentDataCopier(Document()).CopyTo(QStringLiteral("Copy"), {TDocumentCopierContent::Layer},
                                                           QStringLiteral("New"), false, {}, 100);
  const auto before = LayerPixels(Document());
  const int32_t entries = Document().History().EntryCount();

  // A staircase of 200 distinct steps through the document's visible part.
  const TPoint origin = DocumentPos({0, 0});
  std::vector<QPoint> path;
  for (int i = 0; i <= 200; ++i)
    path.emplace_back(10 + i / 2 - origin.X, 10 + (i + 1) / 2 - origin.Y);
  QTest::mousePress(Viewer(), Qt::LeftButton, {}, path.front());
  for (std::size_t i = 1; i < path.size(); ++i)
    QTest::mouseMove(Viewer(), path[i]);
  QTest::mouseRelease(Viewer(), Qt::LeftButton, {}, path.back());
  ASSERT_TRUE(WaitFor([this] {
    // The release of the interface comes after the item joined the recording, on the stroke thread.
    return FUserInteraction->Calls().size() == 2 && Document().Events().Count() == 1;
  }));
  EXPECT_TRUE(FErrors.isEmpty()) << FErrors.join(u'\n').toStdString();
  EXPECT_EQ(FUserInteraction->Calls(), (QStringList{QStringLiteral("Block:7"), QStringLiteral("Unblock:7")}));

  // The path is painted, one undo entry holds it.
  const auto after = LayerPixels(Document());
  const TZTKBitmap& bitmap = Document().Layer().Active()->Pixel();
  ASSERT_EQ(bitmap.Width(), Document().Width());
  ASSERT_EQ(bitmap.Bpp(), 3);
  for (std::size_t i = 0; i < path.size(); i += 20) {
    const TPoint at = DocumentPos(path[i]);
    ASSERT_TRUE(at.X >= 0 && at.Y >= 0 && at.X < bitmap.Width() && at.Y < bitmap.Height()) << at.X << "," << at.Y;
    const std::size_t offset = (std::size_t(at.Y) * bitmap.Width() + at.X) * 3;
    EXPECT_LT(after[offset], 128) << at.X << "," << at.Y;
  }
  EXPECT_EQ(Document().History().EntryCount(), entries + 1);

  // One recorded item: the press, the first dab, every move and the release, in order.
  const auto item = std::dynamic_pointer_cast<TBrushToolEventsItem>(Document().Events().GetItem(0));
  ASSERT_NE(item, nullptr);
  const auto points = item->Points();
  std::vector<TPoint> expected{DocumentPos(path.front())};
  for (const QPoint& p : path)
    expected.push_back(DocumentPos(p));
  expected.push_back(DocumentPos(path.back()));
  ASSERT_EQ(points.size(), expected.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    ASSERT_EQ(points[i].XPosition, expected[i].X * 65536) << i;
    ASSERT_EQ(points[i].YPosition, expected[i].Y * 65536) << i;
  }

  // Replayed on the player's thread over the copy made before the stroke: the same pixels.
  auto replayDocuments = std::make_shared<TKitDocuments>();
  const auto copyDocument = std::make_shared<TRecordingDocument>(2, std::move(copy));
  replayDocuments->Add(copyDocument);
  TBrushToolEventsExecutor executor(replayDocuments, FEngine, FPreferences, FPresets,
                                    std::make_shared<TStandInLocalization>(), std::make_shared<TStandInUserInteraction>(),
                                    std::make_shared<TStandInPaintingFrames>());
  std::atomic<bool> replayed{false};
  std::atomic<bool> done{false};
  std::thread player([&] {
    replayed = executor.Execute(item);
    done = true;
  });
  const bool finished = WaitFor([&] { return done.load(); });
  player.join();
  ASSERT_TRUE(finished);
  EXPECT_TRUE(replayed);
  EXPECT_TRUE(LayerPixels(*copyDocument->Data()) == after);
  EXPECT_EQ(copyDocument->Data()->Events().Count(), 1);

  // Undo brings back the pixels before the stroke, bit for bit.
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(Document().History().StepBack(options));
  EXPECT_TRUE(LayerPixels(Document()) == before);
}

TEST_F(BrushToolEndToEndStress, PenPressureReachesTheRecordedPoints) {
  const QPointingDevice pen(QStringLiteral("pen"), 1, QInputDevice::DeviceType::Stylus,
                            QPointingDevice::PointerType::Pen,
                            QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
  const TPoint origin = DocumentPos({0, 0});
  const auto send = [&](QEvent::Type type, int32_t x, Qt::MouseButton button, Qt::MouseButtons buttons) {
    const QPointF at(x - origin.X, 20 - origin.Y);
    QTabletEvent event(type, &pen, at, Viewer()->mapToGlobal(at), 0.5, 0, 0, 0, 0, 0, Qt::NoModifier, button, buttons);
    QCoreApplication::sendEvent(Viewer(), &event);
  };
  send(QEvent::TabletPress, 10, Qt::LeftButton, Qt::LeftButton);
  for (int32_t x = 11; x <= 60; ++x)
    send(QEvent::TabletMove, x, Qt::NoButton, Qt::LeftButton);
  send(QEvent::TabletRelease, 60, Qt::LeftButton, Qt::NoButton);
  ASSERT_TRUE(WaitFor([this] {
    return FUserInteraction->Calls().size() == 2 && Document().Events().Count() == 1;
  }));
  const auto item = std::dynamic_pointer_cast<TBrushToolEventsItem>(Document().Events().GetItem(0));
  ASSERT_NE(item, nullptr);
  const auto points = item->Points();
  ASSERT_EQ(points.size(), 53u);
  for (const auto& point : points)
    EXPECT_EQ(point.Pressure, 32768);
}

}  // namespace
