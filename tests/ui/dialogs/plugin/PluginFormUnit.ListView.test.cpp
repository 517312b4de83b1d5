#include "ui/dialogs/plugin/PluginFormUnit.ListView.h"

#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.h"
#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "ui/dialogs/plugin/PluginFormUnit.Factory.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PluginListViewTests {

int Selections = 0;
void OnSelected() { ++Selections; }

class PluginListView : public ::testing::Test {
protected:
  PluginListView() {
    Selections = 0;
    FBlock.Initialize(nullptr);
    EXPECT_EQ(Block().FormBlock->New(&FForm, u"Plug-in"), -1);
    EXPECT_EQ(List().New(&FList, FForm), -1);
  }
  ~PluginListView() override { FBlock.Clear(); }

  TPluginDlgMgrBlock& Block() { return *static_cast<TPluginDlgMgrBlock*>(FBlock.BlockPtr()); }
  TPluginDlgMgrListViewBlock& List() { return *Block().ListViewBlock; }
  static QListWidget* Widget(int index) {
    return TPluginFormWindow::Current()->Layout()->findChild<QListWidget*>(QStringLiteral("PluginControl%1").arg(index));
  }
  // A one-colour picture file in the test's folder.
  std::u16string Picture(const char* name, QRgb color) {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(color);
    const QString path = FDir.filePath(QLatin1String(name));
    EXPECT_TRUE(image.save(path));
    return path.toStdU16String();
  }
  static QRgb IconColour(QListWidgetItem* item) {
    return item->icon().pixmap(8, 8).toImage().pixel(4, 4);
  }

  TLoggerCapture FLog;
  QTemporaryDir FDir;
  TPluginDlgMgrBlockFactory FBlock{std::make_shared<TFakeDialogs>(), std::make_shared<TPluginHostStringBuffer>(),
                                   {std::make_shared<TPluginFormFactory>()}};
  void* FForm = nullptr;
  void* FList = nullptr;
};

}  // namespace PluginListViewTests

using namespace PluginListViewTests;

TEST_F(PluginListView, ItemsShowThePicturesOfTheirPositions) {
  QListWidget* widget = Widget(0);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->size(), QSize(250, 150));
  for (const auto& [name, color] : std::vector<std::pair<const char*, QRgb>>{
           {"red.png", 0xFFFF0000u}, {"green.png", 0xFF00FF00u}, {"blue.png", 0xFF0000FFu}})
    ASSERT_EQ(List().LoadIconFromFile(FList, Picture(name, color).c_str()), -1);
  for (const char16_t* name : {u"One", u"Two", u"Three"})
    ASSERT_EQ(List().AddItem(FList, name), -1);
  EXPECT_EQ(List().GetItemCount(FList), 3);
  EXPECT_EQ(List().GetItemIndex(FList), -1);
  EXPECT_EQ(IconColour(widget->item(0)), 0xFFFF0000u);
  EXPECT_EQ(IconColour(widget->item(2)), 0xFF0000FFu);
  EXPECT_EQ(widget->item(1)->text(), QStringLiteral("Two"));
  // A second list of the dialog shares the pictures by position.
  void* second = nullptr;
  ASSERT_EQ(List().New(&second, FForm), -1);
  ASSERT_EQ(List().AddItem(second, u"First"), -1);
  EXPECT_EQ(IconColour(Widget(1)->item(0)), 0xFFFF0000u);
  // Pictures stay when the items go.
  EXPECT_EQ(List().ClearItems(FList), -1);
  ASSERT_EQ(List().AddItem(FList, u"Again"), -1);
  EXPECT_EQ(IconColour(widget->item(0)), 0xFFFF0000u);
  EXPECT_EQ(List().LoadIconFromFile(FList, u"/no/such.png"), 0);
  EXPECT_EQ(List().LoadIconFromRes(FList, 0x400000u, 1), 0);
}

TEST_F(PluginListView, SelectionCallsBackFromTheUserAndFromTheEntry) {
  ASSERT_EQ(List().SetSelectItemHandler(FList, &OnSelected), -1);
  for (const char16_t* name : {u"One", u"Two", u"Three"})
    ASSERT_EQ(List().AddItem(FList, name), -1);
  EXPECT_EQ(List().SetItemIndex(FList, 1), -1);
  EXPECT_EQ(List().GetItemIndex(FList), 1);
  EXPECT_EQ(Selections, 1);
  EXPECT_EQ(List().SetItemIndex(FList, 1), -1);
  EXPECT_EQ(Selections, 1);
  QListWidget* widget = Widget(0);
  widget->show();
  QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->visualItemRect(widget->item(2)).center());
  EXPECT_EQ(List().GetItemIndex(FList), 2);
  EXPECT_EQ(Selections, 2);
  EXPECT_EQ(List().SetItemIndex(FList, 7), -1);
  EXPECT_EQ(List().GetItemIndex(FList), -1);
  EXPECT_EQ(Selections, 3);
}

TEST_F(PluginListView, StylesAndCells) {
  QListWidget* widget = Widget(0);
  EXPECT_EQ(widget->viewMode(), QListView::IconMode);
  EXPECT_EQ(List().SetStyle(FList, 7), -1);
  EXPECT_EQ(List().GetStyle(FList), 2);
  EXPECT_EQ(widget->viewMode(), QListView::ListMode);
  EXPECT_EQ(List().SetStyle(FList, 3), -1);
  EXPECT_EQ(List().GetStyle(FList), 3);
  EXPECT_EQ(List().SetStyle(FList, 0), -1);
  EXPECT_EQ(widget->viewMode(), QListView::IconMode);
  EXPECT_EQ(List().SetIconSize(FList, 64, 48), -1);
  EXPECT_EQ(widget->gridSize(), QSize(64, 48));
  EXPECT_EQ(List().SetColumns(FList, 0), -1);
  EXPECT_EQ(widget->gridSize(), QSize(48, 48));
  EXPECT_EQ(List().SetColumns(FList, 4), -1);
  EXPECT_EQ(widget->gridSize().width(), widget->viewport()->width() / 4);
}
