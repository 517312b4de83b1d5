#include "ui/mainwindow/FeedbackQuickAccessFrameUnit.h"

#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/mainwindow/MainformUnit.QuickAccessPaletteFactory.h"

#include <gtest/gtest.h>

namespace {

// Preferences that hold a report address, among the palette services.
std::shared_ptr<TStandInPreferences> AddressedPreferences() {
  auto preferences = std::make_shared<TStandInPreferences>();
  preferences->SetValue(TPreferencesEntry::ReportServiceAddress, QStringLiteral("https://reports.example/v5/api"));
  return preferences;
}

class FeedbackQuickAccessFrame : public testing::Test {
protected:
  std::shared_ptr<TStandInPreferences> Preferences = AddressedPreferences();
  TPaletteServices Services{[this](TContainer& container) { container.RegisterInstance<IPreferences>(Preferences); }};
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

// Without a report address the button cannot be pressed and its hint tells why; setting one
// and saying so enables it.
TEST_F(FeedbackQuickAccessFrame, WithoutAReportAddressTheButtonIsDisabledWithAHint) {
  TOVTTransparentSpeedButton* button = Frame->FeedbackButton();
  EXPECT_TRUE(button->isEnabled());
  EXPECT_EQ(button->toolTip(), QStringLiteral("Send Feedback"));
  Preferences->SetValue(TPreferencesEntry::ReportServiceAddress, QStringLiteral(" "));
  Services.Messenger->SendMessage(nullptr, TPreferencesChangedMessage());
  EXPECT_FALSE(button->isEnabled());
  EXPECT_EQ(button->toolTip(), QStringLiteral("No report address is set in the preferences"));
  button->click();
  EXPECT_TRUE(Services.MenuCommands->Executed.isEmpty());
  Preferences->SetValue(TPreferencesEntry::ReportServiceAddress, QStringLiteral("https://reports.example/"));
  Services.Messenger->SendMessage(nullptr, TPreferencesChangedMessage());
  EXPECT_TRUE(button->isEnabled());
  // A frame made while no address is set starts disabled.
  Preferences->SetValue(TPreferencesEntry::ReportServiceAddress, QString());
  const std::unique_ptr<TOVTDockFrame> later = Factory.CreateIt();
  EXPECT_FALSE(dynamic_cast<TFeedbackQuickAccessFrame&>(*later).FeedbackButton()->isEnabled());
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
