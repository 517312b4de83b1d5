#include "ui/panels/ShapeToolOptionsFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.ShapeTool.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "tests/ui/panels/ToolOptionsFrames.TestKit.h"
#include "ui/controls/OVT.FMX.CheckBox.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/panels/OptionsFrameUnit.FrameKit.h"

#include <QAction>

#include <gtest/gtest.h>

namespace ShapeFrameTests {

using namespace ToolFrameKit;

class TBarShapeTool : public TKitTool<TToolName::Shape>, public IShapeTool {
public:
  bool GetNewLayer() const override { return NewLayer; }
  // The value is stored before it is logged, so the tool already holds the new state when the
  // entry appears.
  void SetNewLayer(bool value) override { NewLayer = value, Note("SetNewLayer", value); }
  TShapeToolShape GetShape() const override { return Shape; }
  void SetShape(TShapeToolShape value) override { Shape = value, Note("SetShape", int(value)); }
  uint8_t GetOpacity() const override { return Opacity; }
  void SetOpacity(uint8_t value) override { Opacity = value, Note("SetOpacity", value); }
  bool GetAntiAlias() const override { return AntiAlias; }
  void SetAntiAlias(bool value) override { AntiAlias = value, Note("SetAntiAlias", value); }
  bool GetFill() const override { return Fill; }
  void SetFill(bool value) override { Fill = value, Note("SetFill", value); }
  uint8_t GetLineWidth() const override { return LineWidth; }
  void SetLineWidth(uint8_t value) override { LineWidth = value, Note("SetLineWidth", value); }
  uint8_t GetCornerRadius() const override { return CornerRadius; }
  void SetCornerRadius(uint8_t value) override { CornerRadius = value, Note("SetCornerRadius", value); }
  uint8_t GetPolygonPoints() const override { return PolygonPoints; }
  void SetPolygonPoints(uint8_t value) override { PolygonPoints = value, Note("SetPolygonPoints", value); }

  bool NewLayer = false;
  // These values are the expected starting state of the controls. Line is shape 0, so button 0 is
  // pressed at first.
  TShapeToolShape Shape = TShapeToolShape::Line;
  uint8_t Opacity = 100;
  bool AntiAlias = true;
  bool Fill = true;
  uint8_t LineWidth = 1;
  uint8_t CornerRadius = 10;
  uint8_t PolygonPoints = 3;
  QStringList Calls;

private:
  // Taking an int turns flags and bytes into plain numbers, so switching the fill off is logged as
  // "SetFill 0".
  void Note(const char* call, int value) { Calls.append(QStringLiteral("%1 %2").arg(QLatin1String(call)).arg(value)); }
};

class ShapeToolOptionsFrame : public testing::Test {
protected:
  ShapeToolOptionsFrame() {
    // Registered before the frame is built, so the frame finds this tool from the start.
    Services.Tools->Kept[TToolName::Shape] = Tool;
    Frame = std::make_unique<TShapeToolOptionsFrame>(Services.Container);
  }
  // Which rows of the edit layout show: Radius, Points, Width, Custom.
  QString Rows() const {
    QString rows;
    // The names are joined in this fixed order, so a custom shape without fill gives "Width
    // Custom". The frame is never shown, so isVisible would be false for every row; isVisibleTo
    // asks whether a row would show if the frame did.
    for (const char* name : {"RadiusRow", "PointsRow", "WidthRow", "CustomRow"})
      if (Frame->findChild<QWidget*>(QString::fromLatin1(name))->isVisibleTo(Frame.get()))
        rows += QString::fromLatin1(name).chopped(3) + QLatin1Char(' ');
    return rows.trimmed();
  }
  QAction* Item(const char* name) const { return Frame->findChild<QAction*>(QString::fromLatin1(name)); }

  TPaletteServices Services;
  std::shared_ptr<TBarShapeTool> Tool = std::make_shared<TBarShapeTool>();
  std::unique_ptr<TShapeToolOptionsFrame> Frame;
};

TEST_F(ShapeToolOptionsFrame, TheShapeAndFillDecideWhichExtraRowsShow) {
  struct TCase {
    TShapeToolShape Shape;
    bool Fill;
    // False for the line alone, which has no area to fill.
    bool FillEnabled;
    const char* Rows;
  };
  // The width row shows for a line in any case and for other shapes only without fill. Radius,
  // Points and Custom depend on the shape alone.
  const TCase cases[] = {
      {TShapeToolShape::Line, true, false, "Width"},       {TShapeToolShape::Line, false, false, "Width"},
      {TShapeToolShape::Rect, true, true, ""},             {TShapeToolShape::Rect, false, true, "Width"},
      {TShapeToolShape::Ellipse, true, true, ""},          {TShapeToolShape::Ellipse, false, true, "Width"},
      {TShapeToolShape::RoundRect, true, true, "Radius"},  {TShapeToolShape::RoundRect, false, true, "Radius Width"},
      {TShapeToolShape::Polygon, true, true, "Points"},    {TShapeToolShape::Polygon, false, true, "Points Width"},
      {TShapeToolShape::Custom, true, true, "Custom"},     {TShapeToolShape::Custom, false, true, "Width Custom"},
  };
  for (const TCase& c : cases) {
    // Written directly to the fields, so the frame sees the new shape and fill only when the reset
    // message makes it refresh.
    Tool->Shape = c.Shape;
    Tool->Fill = c.Fill;
    Services.Messenger->SendMessage(nullptr, TToolsResetMessage(TToolName::Shape));
    EXPECT_EQ(Frame->FillBox()->isEnabled(), c.FillEnabled) << int(c.Shape) << c.Fill;
    EXPECT_EQ(Rows(), QString::fromLatin1(c.Rows)) << int(c.Shape) << c.Fill;
    EXPECT_TRUE(Frame->ShapeButtons().Button(int(c.Shape))->isChecked());
  }
  // Refreshing wrote nothing back.
  EXPECT_TRUE(Tool->Calls.isEmpty());
}

TEST_F(ShapeToolOptionsFrame, TheControlsWriteTheToolWithTheirRangesAndDefaults) {
  // The mode buttons stand for the new layer flag: button 0 is off, and button 1 gives
  // "SetNewLayer 1".
  EXPECT_TRUE(Frame->ModeButtons().Button(0)->isChecked());
  EXPECT_TRUE(Frame->ShapeButtons().Button(0)->isChecked());
  EXPECT_EQ(Frame->OpacityEdit()->Value(), 100);
  EXPECT_EQ(Frame->CornerRadiusEdit()->Value(), 10);
  EXPECT_EQ(Frame->PolygonPointsEdit()->Value(), 3);
  EXPECT_EQ(Frame->LineWidthEdit()->Value(), 1);
  EXPECT_EQ(Frame->PolygonPointsEdit()->Minimum(), 3);
  EXPECT_EQ(Frame->PolygonPointsEdit()->Maximum(), 20);
  EXPECT_EQ(Frame->CornerRadiusEdit()->Maximum(), 100);
  EXPECT_EQ(Frame->LineWidthEdit()->Minimum(), 1);
  EXPECT_EQ(Frame->OpacityEdit()->Minimum(), 1);
  Frame->ModeButtons().Button(1)->click();
  Frame->ShapeButtons().Button(int(TShapeToolShape::Ellipse))->click();
  // An ellipse with fill needs none of the extra rows.
  EXPECT_EQ(Rows(), QString());
  // The fill starts on, so the click turns it off, and the outline now needs a width.
  Frame->FillBox()->click();
  EXPECT_EQ(Rows(), QStringLiteral("Width"));
  Frame->LineWidthEdit()->SetValue(5);
  // The tool takes whole numbers, so 40.4 arrives as 40.
  Frame->OpacityEdit()->SetValue(40.4);
  Frame->AntiAliasBox()->click();
  // Above the maximum of 20, so the edit limits it and the tool receives 20.
  Frame->PolygonPointsEdit()->SetValue(25);
  // The radius row is hidden for an ellipse, but its edit still writes to the tool.
  Frame->CornerRadiusEdit()->SetValue(33);
  EXPECT_EQ(Tool->Calls, QStringList({"SetNewLayer 1", "SetShape 3", "SetFill 0", "SetLineWidth 5", "SetOpacity 40",
                                      "SetAntiAlias 0", "SetPolygonPoints 20", "SetCornerRadius 33"}));
  // The settings go straight to the tool and not through the commands.
  EXPECT_EQ(Services.Commands->Actions, 0);
}

TEST_F(ShapeToolOptionsFrame, TheMenuChecksTheShapeAndAChoicePressesItsButton) {
  // The frame is not told of the change; the menu has to read the shape from the tool as it opens.
  Tool->Shape = TShapeToolShape::Polygon;
  emit Frame->ToolPopupMenu()->aboutToShow();
  QStringList items;
  for (QAction* action : Frame->ToolPopupMenu()->actions())
    items.append(action->text() + (action->isChecked() ? "*" : ""));
  EXPECT_EQ(items,
            QStringList({"Line", "Rectangle", "Rounded rectangle", "Ellipse", "Polygon*", "Custom shape"}));
  // A menu choice has the same effect as pressing the button: it writes the tool, moves the
  // pressed state and updates the rows.
  Item("MenuToolEllipse")->trigger();
  EXPECT_EQ(Tool->Shape, TShapeToolShape::Ellipse);
  EXPECT_TRUE(Frame->ShapeButtons().Button(int(TShapeToolShape::Ellipse))->isChecked());
  EXPECT_FALSE(Frame->ShapeButtons().Button(int(TShapeToolShape::Polygon))->isChecked());
  EXPECT_EQ(Rows(), QString());
}

TEST_F(ShapeToolOptionsFrame, AShapeOutsideTheEnumerationPressesNothingAndWritesNothing) {
  // No button, row or menu item belongs to shape 9.
  Tool->Shape = TShapeToolShape(9);
  // The end of session start refreshes the frame just as a reset does.
  Services.Messenger->SendMessage(nullptr, TStartupShutdownTaskExecutedMessage(TStartupShutdownTask::SessionInit));
  // Button 0 was pressed for the default line and must be released, not left as a stale choice.
  for (int shape = 0; shape < TShapeToolOptionsFrame::ShapeCount; ++shape)
    EXPECT_FALSE(Frame->ShapeButtons().Button(shape)->isChecked()) << shape;
  // The width row that the line needed is gone as well, so an unknown shape is not treated as a
  // line.
  EXPECT_EQ(Rows(), QString());
  emit Frame->ToolPopupMenu()->aboutToShow();
  for (QAction* action : Frame->ToolPopupMenu()->actions())
    EXPECT_FALSE(action->isChecked());
  EXPECT_TRUE(Tool->Calls.isEmpty());
}

} // namespace ShapeFrameTests
