#include "ui/mainwindow/FeedbackQuickAccessFrameUnit.h"

#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/mainwindow/MainformUnit.QuickAccessPaletteFactory.h"

#include <gtest/gtest.h>

namespace {

class FeedbackQuickAccessFrame : public testing::Test {
protected:
  TPaletteServices Services;
  TQuickAccessPaletteFactory Factory{Services.Container};
  std::unique_ptr<TOVTDockFrame> Made = Factory.CreateIt();
  TFeedbackQuickAccessFrame* Frame = dynamic_cast<TFeedbackQuickAccessFrame*>(Made.get());
};

TEST_F(FeedbackQuickAccessFrame, TheFactoryMakesANewBarFrameWithoutOwnerEachTime) {
  ASSERT_NE(Frame, nullptr);
  EXPECT_EQ(Frame->Ident(), QStringLiteral("quickaccess"));
  EXPECT_EQ(Frame->Style(), TOVTDockFrameStyle::PropertyBar);
  EXPECT_EQ(Frame->parent(), nullptr);
  EXPECT_EQ(Frame->height(), 30);
  const std::unique_ptr<TOVTDockFrame> second = Factory.CreateIt();
  EXPECT_NE(second.get(), Made.get());
}

TEST_F(FeedbackQuickAccessFrame, ItsButtonRunsTheSendFeedbackMenuCommand) {
  TOVTTransparentSpeedButton* button = Frame->FeedbackButton();
  EXPECT_EQ(button->objectName(), QStringLiteral("FeedbackBtn"));
  EXPECT_TRUE(button->text().isEmpty());
  EXPECT_EQ(button->property("imageIndex").toInt(), 83);
  EXPECT_EQ(TShadedPaletteImages::ShadeOf(button->icon()), TShadedPaletteImages::Shade(TPaletteImages::Buttons, 83));
  button->click();
  EXPECT_EQ(Services.MenuCommands->Executed, QStringList{QStringLiteral("TSendFeedbackCommand")});
}

// The frame ignores the exception list; without a frame the adapter does nothing.
TEST_F(FeedbackQuickAccessFrame, ABlockCoversItWhateverTheExceptions) {
  TFeedbackQuickAccessFrameBlockablePalette blockable;
  blockable.BlockPalette({QStringLiteral("quickaccess"), QStringLiteral("Palette.Options")});
  EXPECT_TRUE(Frame->IsBlocked());
  Frame->show();
  EXPECT_NE(Frame->childAt(Frame->FeedbackButton()->geometry().center()), Frame->FeedbackButton());
  blockable.UnblockPalette();
  EXPECT_FALSE(Frame->IsBlocked());
  Made.reset();
  blockable.BlockPalette({});
  blockable.UnblockPalette();
}

} // namespace
