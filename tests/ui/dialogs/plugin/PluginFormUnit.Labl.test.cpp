#include "ui/dialogs/plugin/PluginFormUnit.Labl.h"

#include "tests/ui/dialogs/plugin/PluginDialogTestKit.h"

namespace PluginLabelTests {

using namespace PluginDialogTestKit;

class PluginLabel : public TPluginDialogTest {
protected:
  TPluginDlgMgrLabelBlock& Labels() { return *Block().LabelBlock; }
};

}  // namespace PluginLabelTests

using namespace PluginLabelTests;

TEST_F(PluginLabel, TheWidthFollowsTheTextUntilASizeIsSet) {
  void* label = nullptr;
  ASSERT_EQ(Labels().New(&label, FForm, u"A rather long caption for a label"), -1);
  auto* widget = Widget<TOVTLabel>(0);
  ASSERT_NE(widget, nullptr);
  EXPECT_TRUE(widget->Transparent());
  const int longWidth = widget->width();
  EXPECT_GT(longWidth, 65);
  ASSERT_EQ(Labels().SetCaption(label, u"Hi"), -1);
  EXPECT_LT(widget->width(), longWidth);
  ASSERT_EQ(Labels().SetWidth(label, 200), -1);
  ASSERT_EQ(Labels().SetCaption(label, u"A rather long caption for a label, longer still"), -1);
  EXPECT_EQ(Labels().GetWidth(label), 200);
  ASSERT_EQ(Labels().SetTop(label, 17), -1);
  EXPECT_EQ(Labels().GetTop(label), 17);
  EXPECT_EQ(Labels().GetLeft(label), 0);
}

TEST_F(PluginLabel, AlignmentFontAndBackground) {
  void* label = nullptr;
  ASSERT_EQ(Labels().New(&label, FForm, u"Radius"), -1);
  auto* widget = Widget<TOVTLabel>(0);
  const std::vector<std::pair<int32_t, Qt::Alignment>> alignments = {
      {0, Qt::AlignLeft}, {1, Qt::AlignRight}, {2, Qt::AlignHCenter}, {3, Qt::AlignLeft}, {-1, Qt::AlignLeft}};
  for (const auto& [code, alignment] : alignments) {
    ASSERT_EQ(Labels().SetAlignment(label, code), -1);
    EXPECT_EQ(widget->alignment(), alignment | Qt::AlignTop) << code;
  }
  ASSERT_EQ(Labels().SetFontBold(label, -1), -1);
  ASSERT_EQ(Labels().SetFontItalic(label, -1), -1);
  EXPECT_TRUE(widget->font().bold() && widget->font().italic());
  ASSERT_EQ(Labels().SetFontBold(label, 0), -1);
  EXPECT_TRUE(!widget->font().bold() && widget->font().italic());
  ASSERT_EQ(Labels().SetFontSize(label, 15), -1);
  EXPECT_EQ(widget->font().pointSize(), 15);
  ASSERT_EQ(Labels().SetFontColor(label, 0x80FF0000u), -1);
  EXPECT_EQ(widget->palette().color(QPalette::WindowText).rgba(), 0x80FF0000u);
  ASSERT_EQ(Labels().SetTransparent(label, 0), -1);
  EXPECT_FALSE(widget->Transparent());
  ASSERT_EQ(Labels().SetWordWrap(label, -1), -1);
  EXPECT_TRUE(widget->wordWrap());
  EXPECT_EQ(Labels().SetColor(label, 0xFF00FF00u), 0);
  EXPECT_EQ(Lines(TZTKLoggerSeverity::Warning, "{TPluginDlgMgrLabelBlockFactory} SetColor"), 1);
  ASSERT_EQ(Labels().SetAutoSize(label, -1), -1);
  EXPECT_FALSE(widget->AutoWidth());
}
