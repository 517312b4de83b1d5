/*
 * Checks by pixels which lines and fills the bevel and panel controls of a plug-in dialog draw.
 * Each case makes controls through the plug-in's function blocks, finds the widget by its creation
 * index, renders it into an image and probes single points. Styles, sizes and colours are set
 * through the blocks, so the whole path from the call to the painting is covered.
 */
#include "ui/dialogs/plugin/PluginFormUnit.Bevel.h"

#include "tests/ui/dialogs/plugin/PluginDialogTestKit.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include <QImage>

namespace PluginBevelTests {

using namespace PluginDialogTestKit;

class PluginBevel : public TPluginDialogTest {
protected:
  static QImage Shot(QWidget* widget) {
    // Starts fully transparent, so a pixel the widget does not paint keeps alpha 0. Rendering with
    // DrawChildren alone leaves out the window background, which would otherwise fill the hollow
    // inside.
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
  }
  // Compares the whole pixel, alpha included, so a blended or half-transparent line does not
  // count.
  static bool Stroke(const QImage& image, int x, int y) { return image.pixel(x, y) == ThemeColor(29); }
};

}  // namespace PluginBevelTests

using namespace PluginBevelTests;

TEST_F(PluginBevel, StyleCodesChooseTheSidesDrawn) {
  void* bevel = nullptr;
  ASSERT_EQ(Block().BevelBlock->New(&bevel, FForm), -1);
  auto* widget = Widget<TPluginFrameWidget>(0);
  ASSERT_NE(widget, nullptr);
  ASSERT_EQ(Block().BevelBlock->SetWidth(bevel, 40), -1);
  ASSERT_EQ(Block().BevelBlock->SetHeight(bevel, 20), -1);
  struct TCase {
    int32_t Code;
    bool Top, Bottom, Left, Right;
  };
  // Codes 0 and 1 draw the full frame, 2 to 5 one side each, and both 6 and -1 draw nothing.
  for (const TCase& c : {TCase{0, true, true, true, true}, TCase{1, true, true, true, true},
                         TCase{2, true, false, false, false}, TCase{3, false, true, false, false},
                         TCase{4, false, false, true, false}, TCase{5, false, false, false, true},
                         TCase{6, false, false, false, false}, TCase{-1, false, false, false, false}}) {
    ASSERT_EQ(Block().BevelBlock->SetStyle(bevel, c.Code), -1);
    const QImage shot = Shot(widget);
    // The probes sit at the middle of each side of the 40 x 20 widget, away from the corners,
    // where a neighbouring side's line would be mistaken for this one.
    EXPECT_EQ(Stroke(shot, 20, 0), c.Top) << c.Code;
    EXPECT_EQ(Stroke(shot, 20, 19), c.Bottom) << c.Code;
    EXPECT_EQ(Stroke(shot, 0, 10), c.Left) << c.Code;
    EXPECT_EQ(Stroke(shot, 39, 10), c.Right) << c.Code;
    // Hollow inside.
    EXPECT_EQ(qAlpha(shot.pixel(20, 10)), 0) << c.Code;
  }
}

TEST_F(PluginBevel, APanelIsAFramedFillWithACentredCaption) {
  void* button = nullptr;
  ASSERT_EQ(Block().ButtonBlock->New(&button, FForm, u"OK"), -1);
  void* panel = nullptr;
  auto& panels = *Block().PanelBlock;
  ASSERT_EQ(panels.New(&panel, FForm), -1);
  // Index 1, because the button made first took 0.
  auto* widget = Widget<TPluginFrameWidget>(1);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->size(), QSize(185, 41));
  // Made after the button that it overlaps, it covers it.
  QWidget* top = Layout()->childAt(QPoint(20, 10));
  // The topmost child at this point may be the panel's own caption label, so a child of the panel
  // counts as well.
  EXPECT_TRUE(top == widget || (top && top->parentWidget() == widget));

  ASSERT_EQ(panels.SetColor(panel, TDMColor{255, 0, 0}), -1);
  const TDMColor color = panels.GetColor(panel);
  EXPECT_EQ(std::tuple(color.R, color.G, color.B), std::tuple(255, 0, 0));
  QImage shot = Shot(widget);
  EXPECT_TRUE(Stroke(shot, 90, 0));
  EXPECT_EQ(shot.pixel(5, 5), qRgb(255, 0, 0));
  // Panel codes differ from bevel codes: 0 means no frame here, and the fill then reaches the
  // outermost row.
  ASSERT_EQ(panels.SetBorderStyle(panel, 0), -1);
  shot = Shot(widget);
  EXPECT_EQ(shot.pixel(90, 0), qRgb(255, 0, 0));
  ASSERT_EQ(panels.SetBorderStyle(panel, 5), -1);
  EXPECT_TRUE(Stroke(Shot(widget), 0, 20));

  ASSERT_EQ(panels.SetCaption(panel, u"Preview"), -1);
  auto* caption = widget->findChild<QLabel*>();
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), "Preview");
  EXPECT_EQ(caption->alignment(), Qt::AlignCenter);
  widget->resize(185, 41);
  // The label is as wide as the panel, so centring the text in the label centres it in the panel.
  EXPECT_EQ(caption->width(), 185);
}
