/*
 * Drives tool event routing from both ends: some tests send Qt key, mouse and tablet events to a
 * shown frame, others call the helper's Send methods directly. Either way the events end at
 * recording tools, whose Calls, Mouse and Keys lists are compared with what was sent. Exceptions
 * raised by a tool are expected in the recording error handler instead of reaching the test. Tests
 * that activate nothing rely on the brush being the active tool once the tools are initialized.
 * The last test takes the registered types through a container and resolves the helper from it.
 */
#include "tools/view/DocumentFrameUnit.ToolsEventHelper.h"

#include "core/Core.TypesRegistry.h"
#include "view/ZTK.ImageRotatingViewer.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"
#include "tests/support/Velmira.StandIn.DocumentFrame.h"
#include "tests/tools/Velmira.Tools.TestTools.h"
#include "ui/controls/OVT.FMX.Cursor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QTest>

namespace {

constexpr int32_t DocumentId = 1;
constexpr uint16_t KeyK = 0x4B;

// The routing from the stand-in frame over a real 400 x 300 rotating viewer showing a
// 400 x 300 document, to a brush (works on turned views), a crop tool (does not) and a hand
// (takes no pointer or keys).
class ToolsEventHelper : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    // Set before the tools are built, because each of them is constructed from Services.
    Services.Documents = Documents;
    Brush = std::make_shared<TTestTool>(TToolName::Brush, Services);
    Brush->Cursor = TCustomCursor::BrushToolBrush;
    Crop = std::make_shared<TTestTool>(TToolName::Crop, Services);
    // Without this option a press on a turned view has to turn it back first; the brush keeps the
    // option and so serves as the opposite case.
    Crop->Options.Exclude(TToolOption::SupportsRotateView);
    Hand = std::make_shared<TPlainTool>(TToolName::Hand, Services);
    Tools = std::make_shared<TTools>(Services.Messenger, std::vector<std::shared_ptr<ITool>>{Brush, Crop, Hand});
    Tools->Initialize();
    Helper = std::make_unique<TToolsEventHelper>(Tools, Errors, std::make_shared<TStandInCustomCursor>(), Documents);
    // The frame is handed plain references to the helper, the tools and the documents, so all
    // three have to outlive it.
    Frame = std::make_unique<TStandInDocumentFrame>(DocumentId, 400, 300, *Helper, *Tools, *Documents,
                                                    *Services.Messenger);
    Frame->resize(400, 300);
    // The viewer fills the frame from its origin, so a position sent to the viewer is also the
    // viewport position a tool should report. Pending show and resize events are handled below,
    // before a test sends input.
    Frame->Viewer().setGeometry(0, 0, 400, 300);
    Frame->show();
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    // The frame goes first, while the objects it refers to and the engine set up by the base class
    // still exist.
    Frame.reset();
    TEngineTest::TearDown();
  }

  QWidget* Viewer() { return &Frame->Viewer(); }
  // Drops the calls that the switch itself caused, so a test sees only what follows. Mouse and
  // Keys are not cleared here, so pointer and key records from before the switch stay.
  void Activate(TToolName name) {
    Tools->SetActive(name);
    Brush->Calls.clear();
    Crop->Calls.clear();
  }

  // Declared ahead of Documents, whose initializer reads Services.Messenger; members are
  // initialized in the order of declaration.
  TToolServices Services;
  std::shared_ptr<TStandInDocuments> Documents = std::make_shared<TStandInDocuments>(Services.Messenger);
  std::shared_ptr<TRecordingErrorHandler> Errors = std::make_shared<TRecordingErrorHandler>();
  std::shared_ptr<TTestTool> Brush, Crop;
  std::shared_ptr<TPlainTool> Hand;
  std::shared_ptr<TTools> Tools;
  std::unique_ptr<TToolsEventHelper> Helper;
  std::unique_ptr<TStandInDocumentFrame> Frame;
};

}  // namespace

TEST_F(ToolsEventHelper, AHeldKeyReachesPointerEventsWithThePointersOwnShift) {
  QTest::keyPress(Frame.get(), Qt::Key_K, Qt::ControlModifier);
  ASSERT_FALSE(Brush->Keys.empty());
  EXPECT_EQ(Brush->Keys.back().Key, KeyK);
  EXPECT_EQ(Brush->Keys.back().Shift, TShiftState{TShiftStateFlag::Ctrl});
  // The key went down with Ctrl and the button goes down with Shift. The pointer event must carry
  // K together with Shift and Left, and no Ctrl: the key is remembered, its modifiers are not.
  QTest::mousePress(Viewer(), Qt::LeftButton, Qt::ShiftModifier, {100, 100});
  QTest::mouseMove(Viewer(), {110, 100});
  ASSERT_EQ(Brush->Mouse.size(), 2u);
  EXPECT_EQ(Brush->Mouse[0].Key, KeyK);
  EXPECT_EQ(Brush->Mouse[0].Shift, (TShiftState{TShiftStateFlag::Shift, TShiftStateFlag::Left}));
  EXPECT_EQ(Brush->Mouse[1].Key, KeyK);
  EXPECT_EQ(Brush->Mouse[1].Shift, TShiftState{TShiftStateFlag::Left});
  QTest::keyRelease(Frame.get(), Qt::Key_K, Qt::ControlModifier);
  QTest::mouseMove(Viewer(), {120, 110});
  // After the key is released, a move during the same drag carries no key, so both the code and
  // the character are back to 0.
  EXPECT_EQ(Brush->Mouse.back().Key, 0);
  EXPECT_EQ(Brush->Mouse.back().KeyChar, 0);
  EXPECT_EQ(Brush->Mouse.back().ViewportPos, (TPoint{120, 110}));
  QTest::mouseRelease(Viewer(), Qt::LeftButton, {}, {120, 110});
}

TEST_F(ToolsEventHelper, AToolWithoutKeysStillLetsTheHeldKeyBeRecorded) {
  Activate(TToolName::Hand);
  // The hand has no keyboard facet, so the recorded key can only come from the helper's own
  // bookkeeping, which must happen whether or not the tool takes keys.
  QTest::keyPress(Frame.get(), Qt::Key_K);
  EXPECT_EQ(Helper->FLastKeyboardEventData.Key, KeyK);
  QTest::keyRelease(Frame.get(), Qt::Key_K);
  // A release puts back a default-constructed value, not just a zero key code.
  EXPECT_EQ(Helper->FLastKeyboardEventData, TToolKeyboardEventData());
  EXPECT_TRUE(Errors->Reports.empty());
}

TEST_F(ToolsEventHelper, AToolRaisingInMouseDownIsReportedOnceAndTheCursorIsStillSet) {
  Brush->ThrowOnMouseDown = true;
  QTest::mousePress(Viewer(), Qt::LeftButton, {}, {50, 60});
  ASSERT_EQ(Errors->Reports.size(), 1u);
  EXPECT_EQ(Errors->Reports[0].Phase, TErrorCode::ExecuteCommand);
  EXPECT_FALSE(Errors->Reports[0].CloseApplication);
  // Calls made before the press are cut off. What remains shows that the cursor is still asked for
  // after the exception, and that nothing else is called in between.
  EXPECT_EQ(Brush->Calls.mid(Brush->Calls.indexOf("MouseDown 1")), (QStringList{"MouseDown 1", "MouseCursor"}));
  EXPECT_EQ(Viewer()->cursor().shape(), Qt::CrossCursor);
  QTest::mouseRelease(Viewer(), Qt::LeftButton, {}, {50, 60});
}

TEST_F(ToolsEventHelper, WithoutAToolTheCursorIsTheNotAllowedOne) {
  // Covers the null tool directly; the presses below reach the same cursor through the viewer,
  // where crNo shows as Qt's forbidden shape.
  EXPECT_EQ(Helper->GetMouseCursor(nullptr, DocumentId, {}), crNo);
  Activate(TToolName::Hand);
  QTest::mousePress(Viewer(), Qt::LeftButton, {}, {50, 60});
  EXPECT_EQ(Viewer()->cursor().shape(), Qt::ForbiddenCursor);
  QTest::mouseRelease(Viewer(), Qt::LeftButton, {}, {50, 60});
  // A tool that chooses no shape cannot act here either.
  Activate(TToolName::Crop);
  QTest::mousePress(Viewer(), Qt::LeftButton, {}, {50, 60});
  EXPECT_EQ(Viewer()->cursor().shape(), Qt::ForbiddenCursor);
  QTest::mouseRelease(Viewer(), Qt::LeftButton, {}, {50, 60});
  EXPECT_TRUE(Errors->Reports.empty());
}

TEST_F(ToolsEventHelper, APressTurnsTheViewBackForAToolThatCannotWorkOnATurnedView) {
  Activate(TToolName::Crop);
  auto& viewer = Frame->Viewer();
  Frame->Document().SetAngle(30);
  const QPoint p(150, 120);
  // The move comes while the view is still turned by 30, so the press has to work out its position
  // again instead of reusing the one from the move.
  QTest::mouseMove(Viewer(), p);
  QTest::mousePress(Viewer(), Qt::LeftButton, {}, p);
  EXPECT_EQ(viewer.Angle(), 0);
  ASSERT_FALSE(Crop->Mouse.empty());
  // A reference into the recorded list, so it is read only before the release below, which may add
  // an entry and move the storage.
  const TToolMouseEventData& down = Crop->Mouse.back();
  // Computed after the press, when the angle is already 0: the tool must get the document point
  // that lies under the pointer in the straightened view. Its viewport position is then derived
  // back from that document point, not copied from the pointer.
  const TPoint document = viewer.ControlToBitmap({p.x(), p.y()}, TRectRounding::Inside);
  EXPECT_EQ(down.DocumentPos, document);
  EXPECT_EQ(down.ViewportPos, viewer.BitmapToControl(document, TRectRounding::Closest));
  // The document's update reaches the tool before the press.
  const qsizetype updated = Crop->Calls.indexOf("DocumentUpdated 1");
  // A missing call gives index -1, which would pass the order check below, so presence is asserted
  // first.
  ASSERT_GE(updated, 0);
  EXPECT_LT(updated, Crop->Calls.indexOf("MouseDown 1"));
  QTest::mouseRelease(Viewer(), Qt::LeftButton, {}, p);
}

TEST_F(ToolsEventHelper, APressKeepsTheTurnForAToolThatWorksOnATurnedView) {
  auto& viewer = Frame->Viewer();
  Frame->Document().SetAngle(30);
  const QPoint p(150, 120);
  QTest::mouseMove(Viewer(), p);
  // Taken before the press, unlike in the crop test: the angle stays at 30, so the same mapping
  // must hold afterwards, and the viewport position is the raw pointer position.
  const TPoint document = viewer.ControlToBitmap({p.x(), p.y()}, TRectRounding::Inside);
  QTest::mousePress(Viewer(), Qt::LeftButton, {}, p);
  EXPECT_EQ(viewer.Angle(), 30);
  ASSERT_FALSE(Brush->Mouse.empty());
  EXPECT_EQ(Brush->Mouse.back().DocumentPos, document);
  EXPECT_EQ(Brush->Mouse.back().ViewportPos, (TPoint{150, 120}));
  EXPECT_FALSE(Brush->Calls.contains("DocumentUpdated 1"));
  QTest::mouseRelease(Viewer(), Qt::LeftButton, {}, p);
}

TEST_F(ToolsEventHelper, APressGoesToItsToolUntilTheRelease) {
  QTest::mousePress(Viewer(), Qt::RightButton, Qt::ControlModifier, {40, 30});
  // Switching tools in the middle of a drag must not redirect it. The brush gets all three events,
  // press, move and release, and the crop tool gets no pointer event.
  Tools->SetActive(TToolName::Crop);
  QTest::mouseMove(Viewer(), {45, 35});
  QTest::mouseRelease(Viewer(), Qt::RightButton, {}, {45, 35});
  ASSERT_EQ(Brush->Mouse.size(), 3u);
  EXPECT_EQ(Brush->Mouse[0].Button, TMouseButton::Right);
  EXPECT_EQ(Brush->Mouse[0].Shift, (TShiftState{TShiftStateFlag::Ctrl, TShiftStateFlag::Right}));
  // A move reports Left as its button even though the right one is held; the buttons held down are
  // told by Shift instead.
  EXPECT_EQ(Brush->Mouse[1].Button, TMouseButton::Left);
  EXPECT_EQ(Brush->Mouse[2].Button, TMouseButton::Right);
  EXPECT_TRUE(Crop->Mouse.empty());
  // Afterwards the cursor is the active tool's.
  EXPECT_EQ(Crop->Calls.last(), QStringLiteral("MouseCursor"));
}

TEST_F(ToolsEventHelper, APenPressIsTheTabletsUntilTheRelease) {
  const QPointingDevice pen(QStringLiteral("pen"), 1, QInputDevice::DeviceType::Stylus,
                            QPointingDevice::PointerType::Pen,
                            QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
  const auto send = [&](QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
    // The pressure is 0.5 and the five zeros are both tilts, the tangential pressure, the rotation
    // and z. The event lives on the stack, so it is delivered with sendEvent, which returns only
    // after it has been handled.
    QTabletEvent event(type, &pen, pos, Viewer()->mapToGlobal(pos), 0.5, 0, 0, 0, 0, 0, Qt::NoModifier, button,
                       buttons);
    QCoreApplication::sendEvent(Viewer(), &event);
  };
  send(QEvent::TabletPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::TabletMove, {25, 20}, Qt::NoButton, Qt::LeftButton);
  send(QEvent::TabletRelease, {25, 20}, Qt::LeftButton, Qt::NoButton);
  ASSERT_EQ(Brush->Mouse.size(), 3u);
  for (const TToolMouseEventData& data : Brush->Mouse) {
    EXPECT_EQ(data.Source, TToolMouseEventSource::Tablet);
    // The pen flag is expected on the release too, although no button is held by then.
    EXPECT_TRUE(data.Shift.Contains(TShiftStateFlag::Pen));
  }
  // With the pen lifted, an ordinary mouse move has to count as mouse input again.
  QTest::mouseMove(Viewer(), {30, 30});
  EXPECT_EQ(Brush->Mouse.back().Source, TToolMouseEventSource::Mouse);
}

TEST_F(ToolsEventHelper, ARefusingToolKeepsTheDocumentOpen) {
  EXPECT_TRUE(Frame->QueryClose());
  Brush->RefuseClose = true;
  EXPECT_FALSE(Frame->QueryClose());
  EXPECT_EQ(Frame->LastMessage, QStringLiteral("Could not complete your request because a tool is still in use."));
}

TEST_F(ToolsEventHelper, EventsForTheActiveToolReachTheirFacetWithTheirArguments) {
  // Removes what the setup recorded, since the whole list is compared below. The ids differ
  // between groups of calls, so an argument passed to the wrong facet shows up.
  Brush->Calls.clear();
  Helper->SendMouseEnterToActive(1);
  Helper->SendMouseLeaveToActive(1);
  Helper->SendDocumentChangedToActive(1, 2);
  Helper->SendDocumentUpdatedToActive(2);
  Helper->SendViewerResizedToActive(3);
  Helper->SendViewerScrolledToActive(3);
  Helper->SendViewerScaledToActive(3);
  Helper->SendViewerRotatedToActive(3);
  Helper->SendLayerChangedToActive(4, 0, 2);
  Helper->SendKeyDownToActive(5, TToolKeyboardEventData::Create(KeyK, u'k', {}));
  Helper->SendKeyUpToActive(5, TToolKeyboardEventData::Create(KeyK, u'k', {}));
  EXPECT_EQ(Brush->Calls, (QStringList{"MouseEnter 1", "MouseLeave 1", "DocumentChanged 1 2", "DocumentUpdated 2", "ViewerResized 3",
                         "ViewerScrolled 3", "ViewerScaled 3", "ViewerRotated 3", "LayerChanged 4 0 2",
                         "KeyboardDown 5", "KeyboardUp 5"}));
  // The hand offers none of these facets: everything is dropped quietly.
  Activate(TToolName::Hand);
  Helper->SendLayerChangedToActive(4, 0, 2);
  Helper->SendViewerRotatedToActive(3);
  // Starts as true and must stay true: a tool without the close facet has no say, so it cannot
  // keep a document open.
  bool canClose = true;
  Helper->SendDocumentCloseToActive(1, canClose);
  EXPECT_TRUE(canClose);
  EXPECT_TRUE(Errors->Reports.empty());
}

TEST_F(ToolsEventHelper, AKeyUpThatRaisesStillForgetsTheKey) {
  Brush->ThrowOnKeyboardUp = true;
  Helper->SendKeyDownToActive(1, TToolKeyboardEventData::Create(KeyK, u'k', {}));
  Helper->SendKeyUpToActive(1, TToolKeyboardEventData::Create(KeyK, u'k', {}));
  EXPECT_EQ(Errors->Reports.size(), 1u);
  // Forgetting the key must not depend on the tool returning normally; otherwise K would stick to
  // later pointer events.
  EXPECT_EQ(Helper->FLastKeyboardEventData, TToolKeyboardEventData());
}

TEST_F(ToolsEventHelper, EachForwardWritesItsVerboseLine) {
  TLoggerCapture capture;
  Helper->SendLayerChangedToActive(4, 0, 2);
  Helper->SendDocumentChangedToActive(1, -1);
  // The line is written even when there is no tool to forward to, and it names the id 3.
  Helper->SendMouseDown(nullptr, 3, {});
  EXPECT_EQ(capture.Lines(),
            (std::vector<TLoggedLine>{
                {TZTKLoggerSeverity::Verbose, QStringLiteral("{TToolsEventHelper} SendLayerChangedToActive: 4 (0->2)")},
                {TZTKLoggerSeverity::Verbose, QStringLiteral("{TToolsEventHelper} SendDocumentChangedToActive: 1 -> -1")},
                {TZTKLoggerSeverity::Verbose, QStringLiteral("{TToolsEventHelper} SendMouseDown: 3")}}));
}

TEST_F(ToolsEventHelper, TheRegistryAndTheHelperRegisterAsTheOneInstanceOfTheProcess) {
  TTypesRegistry& registry = TTypesRegistry::Instance();
  // The registry is shared by the whole process, so it is emptied first to make the count of 2 and
  // the item positions depend only on the two calls below.
  registry.Clear();
  RegisterToolsTypes();
  RegisterToolsEventHelperTypes();
  ASSERT_EQ(registry.Count(), 2);
  // Both items are copied out, so they stay usable after the registry is cleared again. Their
  // positions follow the order of the two register calls.
  const TTypesRegistryItem tools = registry.GetItem(0), helper = registry.GetItem(1);
  registry.Clear();
  EXPECT_EQ(tools.ServiceType, std::type_index(typeid(ITools)));
  EXPECT_EQ(tools.ComponentType, std::type_index(typeid(TTools)));
  EXPECT_TRUE(tools.AsSingleton);
  EXPECT_EQ(helper.ServiceType, std::type_index(typeid(TToolsEventHelper)));
  EXPECT_TRUE(helper.RegisterName.isEmpty());
  EXPECT_TRUE(helper.AsSingleton);

  TContainer container;
  // The surrounding services are supplied as ready instances; the tools and the helper are built
  // by their own registered factories.
  container.RegisterInstance<IMessenger>(Services.Messenger);
  container.RegisterInstance<IErrorHandler>(Errors);
  container.RegisterInstance<ICustomCursor>(std::make_shared<TStandInCustomCursor>());
  container.RegisterInstance<IDocuments>(Documents);
  container.RegisterType(tools.ServiceType, tools.ComponentType, tools.RegisterName, tools.Factory).AsSingleton();
  container.RegisterType(helper.ServiceType, helper.ComponentType, helper.RegisterName, helper.Factory).AsSingleton();
  container.Build();
  const auto built = container.Resolve<TToolsEventHelper>();
  ASSERT_NE(built, nullptr);
  // Resolving twice has to give the same pointer, which is what registering as a singleton means
  // in practice.
  EXPECT_EQ(built, container.Resolve<TToolsEventHelper>());
  EXPECT_EQ(built->GetMouseCursor(nullptr, DocumentId, {}), crNo);
}
