#include "ui/dialogs/plugin/PluginFormUnit.SpeedButton.h"

#include "tests/ui/dialogs/plugin/PluginDialogTestKit.h"

#include <QBuffer>
#include <QImage>

namespace PluginSpeedButtonTests {

using namespace PluginDialogTestKit;

void OnSpeedClick() { KitRecord(1); }

class PluginSpeedButton : public TPluginDialogTest {
protected:
  TPluginDlgMgrSpeedButtonBlock& Buttons() { return *Block().SpeedButtonBlock; }
  void* NewButton(const char16_t* caption) {
    void* button = nullptr;
    EXPECT_EQ(Buttons().New(&button, FForm, caption), -1);
    return button;
  }
  static QByteArray Png() {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
  }
};

}  // namespace PluginSpeedButtonTests

using namespace PluginSpeedButtonTests;

TEST_F(PluginSpeedButton, ButtonsOfOneGroupExcludeEachOtherAndStayDown) {
  void* first = NewButton(u"A");
  void* second = NewButton(u"B");
  void* other = NewButton(u"C");
  auto* firstWidget = Widget<QToolButton>(0);
  ASSERT_NE(firstWidget, nullptr);
  EXPECT_EQ(firstWidget->size(), QSize(22, 22));
  EXPECT_EQ(Buttons().GetGroupIndex(first), -1);
  // Without a group a button never stays down.
  ASSERT_EQ(Buttons().SetDownState(first, -1), -1);
  EXPECT_EQ(Buttons().GetDownState(first), 0);
  firstWidget->click();
  EXPECT_EQ(Buttons().GetDownState(first), 0);

  ASSERT_EQ(Buttons().SetGroupIndex(first, 3), -1);
  ASSERT_EQ(Buttons().SetGroupIndex(second, 3), -1);
  ASSERT_EQ(Buttons().SetGroupIndex(other, 4), -1);
  EXPECT_EQ(Buttons().GetGroupIndex(second), 3);
  ASSERT_EQ(Buttons().SetDownState(first, -1), -1);
  ASSERT_EQ(Buttons().SetDownState(other, -1), -1);
  Widget<QToolButton>(1)->click();
  EXPECT_EQ(Buttons().GetDownState(first), 0);
  EXPECT_EQ(Buttons().GetDownState(second), -1);
  EXPECT_EQ(Buttons().GetDownState(other), -1);
  // A click never releases; SetDownState does.
  Widget<QToolButton>(1)->click();
  EXPECT_EQ(Buttons().GetDownState(second), -1);
  ASSERT_EQ(Buttons().SetDownState(second, 0), -1);
  EXPECT_EQ(Buttons().GetDownState(second), 0);
  EXPECT_EQ(Buttons().GetDownState(other), -1);
}

TEST_F(PluginSpeedButton, ClicksCallBackAndDownStatesDoNot) {
  void* button = NewButton(u"Grid");
  ASSERT_EQ(Buttons().SetGroupIndex(button, 0), -1);
  ASSERT_EQ(Buttons().SetClickHandler(button, &OnSpeedClick), -1);
  ASSERT_EQ(Buttons().SetDownState(button, -1), -1);
  EXPECT_TRUE(TakeKitCalls().empty());
  Widget<QToolButton>(0)->click();
  EXPECT_EQ(TakeKitCalls(), (std::vector<TKitCall>{{1, std::this_thread::get_id()}}));
  EXPECT_EQ(QString::fromUtf16(Buttons().GetCaption(button)), "Grid");
}

TEST_F(PluginSpeedButton, GlyphsAreDecodedAndAFailedOneKeepsTheLast) {
  NewButton(u"");
  auto* widget = Widget<QToolButton>(0);
  TPluginSpeedButton button;
  TPluginSpeedButton& control = button;
  control.SetGlyph(Png(), {});
  EXPECT_FALSE(control.Widget()->icon().isNull());
  EXPECT_THROW(control.SetGlyph(Png().left(30), {}), EVelmiraError);
  EXPECT_FALSE(control.Widget()->icon().isNull());
  control.SetGlyph({}, {});
  EXPECT_TRUE(control.Widget()->icon().isNull());
  control.SetGlyph("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\"><rect width=\"16\" "
                   "height=\"16\" fill=\"#00f\"/></svg>",
                   "svg");
  EXPECT_FALSE(control.Widget()->icon().isNull());
  control.Release();
  EXPECT_TRUE(widget->icon().isNull());
}
