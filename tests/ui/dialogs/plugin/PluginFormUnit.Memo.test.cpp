#include "ui/dialogs/plugin/PluginFormUnit.Memo.h"

#include "tests/ui/dialogs/plugin/PluginDialogTestKit.h"

#include <QApplication>
#include <QClipboard>

namespace PluginMemoTests {

using namespace PluginDialogTestKit;

class PluginMemo : public TPluginDialogTest {
protected:
  TPluginDlgMgrMemoBlock& Memos() { return *Block().MemoBlock; }
  QString Text(void* memo) { return QString::fromUtf16(Memos().GetText(memo)); }
};

}  // namespace PluginMemoTests

using namespace PluginMemoTests;

TEST_F(PluginMemo, LinesJoinWithLineFeedsAndNoFinalBreak) {
  void* memo = nullptr;
  ASSERT_EQ(Memos().New(&memo, FForm), -1);
  auto* widget = Widget<QPlainTextEdit>(0);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->size(), QSize(185, 89));
  EXPECT_EQ(Text(memo), "");
  for (const char16_t* line : {u"one", u"two\u00A0half", u"three"})
    ASSERT_EQ(Memos().AddLine(memo, line), -1);
  EXPECT_EQ(Text(memo), QString::fromUtf16(u"one\ntwo\u00A0half\nthree"));
  ASSERT_EQ(Memos().ClearLines(memo), -1);
  EXPECT_EQ(Text(memo), "");
  // An empty first line is a line.
  ASSERT_EQ(Memos().AddLine(memo, u""), -1);
  ASSERT_EQ(Memos().AddLine(memo, u"x"), -1);
  EXPECT_EQ(Text(memo), "\nx");
  ASSERT_EQ(Memos().SetWordWrap(memo, -1), -1);
  EXPECT_EQ(widget->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  ASSERT_EQ(Memos().SetReadOnly(memo, -1), -1);
  EXPECT_TRUE(widget->isReadOnly());
}

TEST_F(PluginMemo, CopyLinesCopiesOnlyASelection) {
  void* memo = nullptr;
  ASSERT_EQ(Memos().New(&memo, FForm), -1);
  for (const char16_t* line : {u"a", u"b", u"c"})
    ASSERT_EQ(Memos().AddLine(memo, line), -1);
  QApplication::clipboard()->setText("keep");
  ASSERT_EQ(Memos().CopyLines(memo), -1);
  EXPECT_EQ(QApplication::clipboard()->text(), "keep");
  ASSERT_EQ(Memos().SelectAllLines(memo), -1);
  ASSERT_EQ(Memos().CopyLines(memo), -1);
  EXPECT_EQ(QApplication::clipboard()->text(), "a\nb\nc");
  EXPECT_EQ(Memos().SetColor(memo, 0xFFFF0000u), 0);
  EXPECT_EQ(Lines(TZTKLoggerSeverity::Warning, "{TPluginDlgMgrMemoBlockFactory} SetColor"), 1);
}
