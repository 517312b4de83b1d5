#include "tools/Velmira.Tools.Shape.h"

#include "files/events/Core.Events.Factory.h"
#include "tests/support/Velmira.Commands.ActionFactory.h"
#include "tests/support/Velmira.FakeColors.h"
#include "tests/support/Velmira.MainThreadWait.h"
#include "tests/tools/Velmira.Tools.Fill.TestKit.h"
#include "tools/Velmira.Tools.Shape.EventsItem.h"
#include "tools/Velmira.Tools.Shape.Geometry.h"
#include "tools/Velmira.Tools.Shape.LineConstraint.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>

namespace ShapeToolTests {

using Shape = TShapeToolShape;

// What the stand-in of the canvas view was asked to show: one text per item.
struct TShapeViewState {
  QStringList Items;
  int Repaints = 0;
  int Alive = 0;
};

// Viewport pixels are twice the document's, shifted by (1, 2).
class TShapeTestView : public IShapeToolOverlayView {
public:
  explicit TShapeTestView(std::shared_ptr<TShapeViewState> state) : FState(std::move(state)) { ++FState->Alive; }
  ~TShapeTestView() override { --FState->Alive; }
  TPoint DocumentToViewer(TPoint p) override { return {2 * p.X + 1, 2 * p.Y + 2}; }
  void Clear() override { FState->Items.clear(); }
  void AddLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override { Add("Line", {x1, y1, x2, y2}); }
  void AddEllipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override { Add("Ellipse", {x1, y1, x2, y2}); }
  void AddRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t rx, int32_t ry) override {
    Add("Rect", {x1, y1, x2, y2, rx, ry});
  }
  void AddPolygon(const std::vector<TPoint>& points) override {
    QStringList parts;
    for (const TPoint& p : points)
      parts << QStringLiteral("%1,%2").arg(p.X).arg(p.Y);
    FState->Items << QStringLiteral("Polygon:") + parts.join(QLatin1Char(' '));
  }
  void AddBezier(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                 int32_t y4) override {
    Add("Bezier", {x1, y1, x2, y2, x3, y3, x4, y4});
  }
  void Repaint() override { ++FState->Repaints; }

private:
  void Add(const char* kind, std::initializer_list<int32_t> values) {
    QStringList parts;
    for (int32_t v : values)
      parts << QString::number(v);
    FState->Items << QLatin1String(kind) + QLatin1Char(':') + parts.join(QLatin1Char(','));
  }
  std::shared_ptr<TShapeViewState> FState;
};

TEST(ShapeToolGeometry, PolygonCornersStartAtTheTopAndStepByWholeDegrees) {
  EXPECT_TRUE(PolygonUnitPoints(0).empty());
  // Four corners at the middles of the sides, clockwise from the top.
  EXPECT_EQ(PlaceUnitPoints(PolygonUnitPoints(4), {0, 0, 100, 100}),
            (std::vector<TPoint>{{50, 0}, {100, 50}, {50, 100}, {0, 50}}));
  // Dragged upwards the first corner is at the bottom.
  EXPECT_EQ(PlaceUnitPoints(PolygonUnitPoints(4), {0, 100, 100, 0})[0], (TPoint{50, 100}));
  // Seven corners: 51 degrees apart; what is left of the circle closes the polygon.
  const std::vector<TFloatPoint> seven = PolygonUnitPoints(7);
  ASSERT_EQ(seven.size(), 7u);
  const auto angle = [](const TFloatPoint& p) {
    const double a = std::atan2(double(p.Y), double(p.X)) * 180 / std::numbers::pi;
    return std::lround(a < -90.5 ? a + 360 : a);
  };
  for (size_t i = 0; i < 7; ++i)
    EXPECT_EQ(angle(seven[i]), -90 + 51 * long(i)) << i;
  EXPECT_EQ(270 - angle(seven[6]), 360 - 6 * 51);
}

TEST(ShapeToolGeometry, AVertexLandsAtTheRoundedOffsetFromTheCentre) {
  // hw = 11 div 2 = 5, hh = 21 div 2 = 10; round(2.5) is 2, halves to even.
  EXPECT_EQ(PlaceUnitPoint({0.5f, 0.5f}, {10, 10, 21, 31}), (TPoint{17, 25}));
  EXPECT_EQ(PlaceUnitPoint({-1, -1}, {10, 10, 21, 31}), (TPoint{10, 10}));
  // Leftwards: hw = -5.
  EXPECT_EQ(PlaceUnitPoint({1, 0}, {21, 10, 10, 30}), (TPoint{11, 20}));
  EXPECT_EQ(PlaceUnitPoint({std::nanf(""), 1}, {0, 0, 10, 10}), (TPoint{5, 10}));
  TVectorFigurePath path;
  path.P1 = {-1, -1};
  path.P2 = {1, 1};
  path.P5 = {0, 0};
  const std::array<TPoint, 5> mapped = MapPathPoints(path, {0, 0, 40, 20});
  EXPECT_EQ(mapped[0], (TPoint{0, 0}));
  EXPECT_EQ(mapped[1], (TPoint{40, 20}));
  EXPECT_EQ(mapped[4], (TPoint{20, 10}));
}

TEST(ShapeToolGeometry, TheLineDirectionFollowsTheTableWithEndsInTheFirstRange) {
  const struct {
    int32_t Angle, Direction;
  } cases[] = {{0, 4},   {22, 4},  {23, 7},  {68, 7},  {69, 6},  {113, 6}, {158, 5}, {159, 3},
               {203, 3}, {248, 0}, {249, 1}, {293, 1}, {294, 2}, {337, 2}, {338, 4}, {360, 4}};
  for (const auto& c : cases)
    EXPECT_EQ(LineDirection(c.Angle), c.Direction) << c.Angle;
  EXPECT_EQ(LineAngle(10, 10), 45);
  EXPECT_EQ(LineAngle(-10, 10), 135);
  EXPECT_EQ(LineAngle(-10, -10), 225);
  EXPECT_EQ(LineAngle(10, -10), 315);
  EXPECT_EQ(LineAngle(0, -10), 0);
}

TEST(ShapeToolGeometry, AConstrainedLineSnapsToTheNearestDirection) {
  const struct {
    TRect In, Out;
  } cases[] = {{{0, 0, 100, -5}, {0, 0, 100, 0}},     {{0, 0, -100, 7}, {0, 0, -100, 0}},
               {{0, 0, 3, 90}, {0, 0, 0, 90}},        {{0, 0, -4, -90}, {0, 0, 0, -90}},
               {{0, 0, 50, 48}, {0, 0, 50, 50}},      {{0, 0, -50, 45}, {0, 0, -50, 50}},
               {{10, 10, 60, -35}, {10, 10, 60, -40}}, {{0, 0, -50, -52}, {0, 0, -50, -50}}};
  for (const auto& c : cases)
    EXPECT_EQ(ConstrainLine(c.In), c.Out) << c.In.Right << "," << c.In.Bottom;
}

TEST(ShapeToolSettings, TheSessionHoldsAllEightKeysAndRejectsWhatDoesNotRead) {
  TSessionValues values;
  TShapeToolSettings().SaveToSession(values);
  EXPECT_EQ(values, (TSessionValues{{QStringLiteral("Shape.NewLayer"), QStringLiteral("0")},
                                    {QStringLiteral("Shape.Shape"), QStringLiteral("Line")},
                                    {QStringLiteral("Shape.Opacity"), QStringLiteral("100")},
                                    {QStringLiteral("Shape.AntiAlias"), QStringLiteral("-1")},
                                    {QStringLiteral("Shape.Fill"), QStringLiteral("-1")},
                                    {QStringLiteral("Shape.Width"), QStringLiteral("1")},
                                    {QStringLiteral("Shape.Radius"), QStringLiteral("10")},
                                    {QStringLiteral("Shape.Points"), QStringLiteral("3")}}));
  TShapeToolSettings settings;
  settings.LoadFromSession({{QStringLiteral("Shape.Points"), QStringLiteral("256")},
                            {QStringLiteral("Shape.Shape"), QStringLiteral("ellipse")},
                            {QStringLiteral("Shape.NewLayer"), QStringLiteral("True")},
                            {QStringLiteral("Shape.Width"), QStringLiteral("255")},
                            {QStringLiteral("Shape.Radius"), QStringLiteral("-1")}});
  EXPECT_EQ(settings.FPoints, 3);
  EXPECT_EQ(settings.FShape, Shape::Ellipse);
  EXPECT_TRUE(settings.FNewLayer);
  EXPECT_EQ(settings.FWidth, 255);
  EXPECT_EQ(settings.FRadius, 10);
  settings.LoadFromSession({{QStringLiteral("Shape.Shape"), QStringLiteral("Star")}});
  EXPECT_EQ(settings.FShape, Shape::Ellipse);
}

// A 100 x 60 document whose top layer is transparent, black in the foreground.
class ShapeTool : public TFillTest {
protected:
  void SetUp() override {
    TFillTest::SetUp();
    RegisterShapeToolEventsItem();
    TShapeToolOverlayViews::SetFactory(
        [state = View](TDocumentData&, std::function<void()>) -> std::unique_ptr<IShapeToolOverlayView> {
          return std::make_unique<TShapeTestView>(state);
        });
    Document = Services.Documents->Open(1, 100, 60);
    Layer = &AddFillLayer(Data());
    Colors->Foreground = {10, 20, 30};
    Tool.Initialize();
  }
  void TearDown() override {
    EXPECT_TRUE(WaitIdle());
    TShapeToolOverlayViews::SetFactory({});
    TFillTest::TearDown();
  }
  TDocumentData& Data() const { return *Document->Data(); }
  bool Idle() const {
    return Factory.Factory->GetExecuting().isEmpty() &&
           !Services.Painting.UserInteraction->IsBlocked(TShapeToolBase::BlockedInteractions);
  }
  bool WaitIdle() { return ServeMainThreadUntil([this] { return Idle(); }, std::chrono::seconds(30)); }
  void Press(TPoint at, TShiftState shift = {}) { Tool.MouseDown(1, ViewToolEvent(at, TMouseButton::Left, shift)); }
  void Move(TPoint at, TShiftState shift = {}) { Tool.MouseMove(1, ViewToolEvent(at, TMouseButton::Left, shift)); }
  void Release(TPoint at) { Tool.MouseUp(1, ViewToolEvent(at, TMouseButton::Left)); }

  std::shared_ptr<TShapeViewState> View = std::make_shared<TShapeViewState>();
  std::shared_ptr<TViewDocument> Document;
  TPixelLayer* Layer = nullptr;
  std::shared_ptr<TFakeColors> Colors = std::make_shared<TFakeColors>();
  TActionCommandFactory Factory;
  TShapeTool Tool{Services.Documents, Services.Messenger, Services.Preferences, Services.Localization,
                  Services.Painting.UserInteraction, Services.QuickInfo, Colors, nullptr, Factory.Factory, Check,
                  Progress};
};

TEST_F(ShapeTool, ADragShowsTheOutlineAndTheQuickInfoThenDrawsOnRelease) {
  Tool.SetShape(Shape::Rect);
  Press({10, 20});
  EXPECT_TRUE(Tool.GetInUse());
  EXPECT_TRUE(Services.Painting.UserInteraction->IsBlocked(TShapeToolBase::BlockedInteractions));
  EXPECT_EQ(Document->AntsOff, 1);
  Move({5, 50});
  EXPECT_EQ(View->Items, QStringList{QStringLiteral("Rect:21,42,11,102,0,0")});
  EXPECT_EQ(Tool.EventHandler()->GetQuickInfoText(),
            QStringLiteral("X: 10 pixels\r\nY: 20 pixels\r\nW: 5 pixels\r\nH: 30 pixels"));
  EXPECT_TRUE(Services.QuickInfo->IsShown());
  Release({5, 50});
  EXPECT_FALSE(Tool.GetInUse());
  EXPECT_EQ(View->Alive, 0);
  EXPECT_FALSE(Services.QuickInfo->IsShown());
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(Document->AntsOff, 0);
  EXPECT_EQ(Tool.EventHandler()->StartPos(), TPoint{});
  EXPECT_EQ(Pixel8(*Layer, 7, 35), (TColorRGBA8{10, 20, 30, 255}));
  EXPECT_EQ(Data().Events().Count(), 1);
}

TEST_F(ShapeTool, EveryShapeHasItsOutline) {
  Tool.SetCornerRadius(4);
  Tool.SetPolygonPoints(4);
  const struct {
    Shape Kind;
    QString Item;
  } cases[] = {{Shape::Line, QStringLiteral("Line:21,42,61,82")},
               {Shape::RoundRect, QStringLiteral("Rect:21,42,61,82,8,8")},
               {Shape::Ellipse, QStringLiteral("Ellipse:21,42,61,82")},
               {Shape::Polygon, QStringLiteral("Polygon:41,42 61,62 41,82 21,62")}};
  for (const auto& c : cases) {
    Tool.SetShape(c.Kind);
    Press({10, 20});
    Move({30, 40});
    EXPECT_EQ(View->Items, QStringList{c.Item}) << int(c.Kind);
    Release({10, 20});
    ASSERT_TRUE(WaitIdle());
  }
  // A custom shape without a library shows nothing and draws nothing.
  Tool.SetShape(Shape::Custom);
  Press({10, 20});
  Move({30, 40});
  EXPECT_TRUE(View->Items.isEmpty());
  Release({30, 40});
}

TEST_F(ShapeTool, ShiftMakesASquareUpwardsOrSnapsALine) {
  Tool.SetShape(Shape::Rect);
  Press({10, 50}, {TShiftStateFlag::Shift});
  Move({110, 10}, {TShiftStateFlag::Shift});
  EXPECT_EQ(Tool.EventHandler()->Size(), (TSize{100, -100}));
  Release({110, 10});
  ASSERT_TRUE(WaitIdle());
  Tool.SetShape(Shape::Line);
  Press({10, 50}, {TShiftStateFlag::Shift});
  Move({60, 46}, {TShiftStateFlag::Shift});
  EXPECT_EQ(Tool.EventHandler()->Size(), (TSize{50, 0}));
  Release({60, 46});
}

TEST_F(ShapeTool, AClickDrawsNothingAndGivesTheInterfaceBack) {
  Press({10, 10});
  Release({10, 10});
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(Document->AntsOff, 0);
  EXPECT_EQ(Data().Events().Count(), 0);
  EXPECT_EQ(Factory.Executions(), 0);
}

TEST_F(ShapeTool, ATextLayerRefusesTheDragUnlessTheShapeGoesIntoANewLayer) {
  ASSERT_TRUE(Data().Layer().NewText(QStringLiteral("Text"), 100, TLayerColor::Default(), TZTKBlendMode::Blend, false,
                                     -1));
  TCustomCursor cursor = TCustomCursor::Arrow;
  Tool.MouseCursor(1, ViewToolEvent({5, 5}), cursor);
  EXPECT_EQ(cursor, TCustomCursor::No);
  Press({5, 5});
  EXPECT_FALSE(Tool.GetInUse());
  Tool.SetNewLayer(true);
  Tool.SetShape(Shape::Ellipse);
  Tool.MouseCursor(1, ViewToolEvent({5, 5}), cursor);
  EXPECT_NE(cursor, TCustomCursor::No);
  Press({5, 5});
  Move({40, 40});
  Release({40, 40});
  ASSERT_TRUE(WaitIdle());
  ASSERT_EQ(Data().Layer().Count(), 3);
  EXPECT_EQ(Data().Layer().Active()->Style(), TLayerStyle::Pixel);
  EXPECT_EQ(Data().Layer().ActiveIndex(), 2);
}

TEST_F(ShapeTool, ResetAndTheSessionRoundTrip) {
  Tool.SetShape(Shape::Polygon);
  Tool.SetOpacity(40);
  Tool.SetFill(false);
  Tool.SetPolygonPoints(9);
  TSessionValues values;
  ASSERT_TRUE(Tool.SaveSession(values));
  EXPECT_EQ(values[QStringLiteral("Shape.Shape")], QStringLiteral("Polygon"));
  const auto resets = Services.Catch<TToolsResetMessage>();
  Tool.Reset();
  EXPECT_EQ(resets->size(), 1u);
  EXPECT_EQ(Tool.GetShape(), Shape::Line);
  EXPECT_EQ(Tool.GetOpacity(), 100);
  EXPECT_TRUE(Tool.GetFill());
  EXPECT_EQ(Tool.GetPolygonPoints(), 3);
  ASSERT_TRUE(Tool.LoadSession(values));
  EXPECT_EQ(Tool.GetShape(), Shape::Polygon);
  EXPECT_EQ(Tool.GetPolygonPoints(), 9);
  EXPECT_FALSE(Tool.GetFill());
}

}  // namespace ShapeToolTests
