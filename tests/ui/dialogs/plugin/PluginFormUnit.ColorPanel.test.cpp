/*
 * Drives the colour swatch of a plug-in form through the plug-in function blocks and checks the
 * widget behind it. The fixture sets up the block factory and one form; a test then creates a
 * swatch through its block and finds the widget by object name. A fake colour dialog, shared with
 * the form factory, supplies the answer to a click.
 */
#include "ui/dialogs/plugin/PluginFormUnit.ColorPanel.h"

#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.h"
#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.StandIn.PluginHostServices.h"
#include "ui/dialogs/plugin/PluginFormUnit.Factory.h"

#include <QTest>

#include <gtest/gtest.h>

namespace PluginColorPanelTests {

// The handler takes no context argument, so its count has to live outside the fixture; the
// constructor sets it back to 0 so that nothing carries over between tests.
int ColorChanges = 0;
void OnColorChanged() { ++ColorChanges; }

class PluginColorPanel : public ::testing::Test {
protected:
  PluginColorPanel() {
    ColorChanges = 0;
    FBlock.Initialize(nullptr);
    EXPECT_EQ(Block().FormBlock->New(&FForm, u"Plug-in"), -1);
  }
  ~PluginColorPanel() override { FBlock.Clear(); }

  TPluginDlgMgrBlock& Block() { return *static_cast<TPluginDlgMgrBlock*>(FBlock.BlockPtr()); }
  TPluginDlgMgrColorPanelBlock& Swatch() { return *Block().ColorPanelBlock; }
  static TOVTColorPanel* Panel(int index) {
    return TPluginFormWindow::Current()->Layout()->findChild<TOVTColorPanel*>(
        QStringLiteral("PluginControl%1").arg(index));
  }

  TLoggerCapture FLog;
  // Must stay above FBlock: members are initialised in order of declaration, and FBlock's
  // initialiser passes this pointer on.
  std::shared_ptr<TStandInColorDialog> FColors = std::make_shared<TStandInColorDialog>();
  TPluginDlgMgrBlockFactory FBlock{std::make_shared<TFakeDialogs>(), std::make_shared<TPluginHostStringBuffer>(),
                                   {std::make_shared<TPluginFormFactory>(FColors, nullptr)}};
  void* FForm = nullptr;
};

}  // namespace PluginColorPanelTests

using namespace PluginColorPanelTests;

TEST_F(PluginColorPanel, ASwatchShowsItsOpaqueColourAndKeepsItsSides) {
  void* swatch = nullptr;
  ASSERT_EQ(Swatch().New(&swatch, FForm, TDMColor{255, 0, 0}), -1);
  TOVTColorPanel* panel = Panel(0);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Value(), 0xFFFF0000u);
  EXPECT_EQ(panel->size(), QSize(42, 22));
  const TDMColor red = Swatch().GetColor(swatch);
  EXPECT_EQ(red.R, 255);
  EXPECT_EQ(red.G | red.B, 0);
  EXPECT_EQ(Swatch().SetHeight(swatch, 30), -1);
  EXPECT_EQ(panel->size(), QSize(42, 30));
  EXPECT_EQ(Swatch().SetWidth(swatch, 50), -1);
  EXPECT_EQ(panel->size(), QSize(50, 30));
}

TEST_F(PluginColorPanel, OnlyAConfirmedPickCallsBack) {
  void* swatch = nullptr;
  ASSERT_EQ(Swatch().New(&swatch, FForm, TDMColor{10, 20, 30}), -1);
  EXPECT_EQ(Swatch().SetChangedHandler(swatch, &OnColorChanged), -1);
  // A colour set through the block changes the widget but is not reported, so the count stays 0.
  EXPECT_EQ(Swatch().SetColor(swatch, TDMColor{1, 1, 1}), -1);
  EXPECT_EQ(ColorChanges, 0);
  TOVTColorPanel* panel = Panel(0);
  FColors->Confirm = false;
  QTest::mouseClick(panel, Qt::LeftButton);
  EXPECT_EQ(ColorChanges, 0);
  EXPECT_EQ(panel->Value(), 0xFF010101u);
  FColors->Confirm = true;
  // Red 1, green 2 and blue 3 give 0xFF010203 below; three different values would expose swapped
  // channels.
  FColors->Answer = TColorRGB8{3, 2, 1};  // blue, green, red
  QTest::mouseClick(panel, Qt::LeftButton);
  EXPECT_EQ(ColorChanges, 1);
  EXPECT_EQ(panel->Value(), 0xFF010203u);
  // Confirming the colour it already has calls back as well.
  QTest::mouseClick(panel, Qt::LeftButton);
  EXPECT_EQ(ColorChanges, 2);
  ASSERT_EQ(Swatch().Free(&swatch), -1);
  // After Free, a read through the same variable gives black.
  const TDMColor gone = Swatch().GetColor(swatch);
  EXPECT_EQ(gone.R | gone.G | gone.B, 0);
}
