/*
 * Checks the service that holds a foreground and a background color, which of the two is active,
 * and a clone mode flag. Its setters report real changes through a messenger, and a counting
 * messenger shows how many messages of each kind went out. State is saved to and loaded from a map
 * of text values; loading sends no messages and leaves a value alone when its text is malformed or
 * absent. The session entry passes both directions on to the service it shares with the test.
 */
#include "app/services/Velmira.Colors.h"

#include "app/services/Velmira.Colors.Session.h"
#include "tests/app/services/CountingMessenger.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The fields run blue, green, red, so the 255 of Red comes last.
const TColorRGB8 Black{0, 0, 0}, White{255, 255, 255}, Red{0, 0, 255}, Green{0, 255, 0};

class Colors : public testing::Test {
protected:
  std::shared_ptr<TCountingMessenger> Messenger = std::make_shared<TCountingMessenger>();
  // Takes the messenger at construction, so it must stay declared after it.
  TColors Service{Messenger};
};

// One action on a new service and the number of messages of each kind it must cause, counting
// every call made inside the action.
struct TSetterCase {
  const char* Name;
  std::function<void(TColors&)> Action;
  int ColorChanged, ActiveChanged, CloneModeChanged;
};

class ColorsMessages : public Colors, public testing::WithParamInterface<TSetterCase> {};

TEST_P(ColorsMessages, SendOneMessagePerRealChange) {
  GetParam().Action(Service);
  EXPECT_EQ(Messenger->Count<TColorsColorChanged>(), GetParam().ColorChanged);
  EXPECT_EQ(Messenger->Count<TColorsActiveChanged>(), GetParam().ActiveChanged);
  EXPECT_EQ(Messenger->Count<TColorsCloneModeChanged>(), GetParam().CloneModeChanged);
}

// The unchanged cases set what a new service already has: black, white, foreground active, clone
// mode off. A swap sends even if both colors are equal, so making the background black and then
// swapping counts 2. Restoring the defaults sends one message for both colors together, and none
// if they are already the defaults: two setters and one restore make 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorsMessages,
    testing::Values(
        TSetterCase{"ForegroundUnchanged", [](TColors& c) { c.SetForegroundColor(Black); }, 0, 0, 0},
        TSetterCase{"ForegroundChanged", [](TColors& c) { c.SetForegroundColor(Red); }, 1, 0, 0},
        TSetterCase{"BackgroundUnchanged", [](TColors& c) { c.SetBackgroundColor(White); }, 0, 0, 0},
        TSetterCase{"BackgroundChanged", [](TColors& c) { c.SetBackgroundColor(Red); }, 1, 0, 0},
        TSetterCase{"ActiveUnchanged", [](TColors& c) { c.SetActive(TActiveColor::Foreground); }, 0, 0, 0},
        TSetterCase{"ActiveChanged", [](TColors& c) { c.SetActive(TActiveColor::Background); }, 0, 1, 0},
        TSetterCase{"CloneModeUnchanged", [](TColors& c) { c.SetCloneMode(false); }, 0, 0, 0},
        TSetterCase{"CloneModeChanged", [](TColors& c) { c.SetCloneMode(true); }, 0, 0, 1},
        TSetterCase{"SwapAlwaysSends", [](TColors& c) { c.SwapColors(); }, 1, 0, 0},
        TSetterCase{"SwapOfEqualColorsSends",
                    [](TColors& c) {
                      c.SetBackgroundColor(Black);
                      c.SwapColors();
                    },
                    2, 0, 0},
        TSetterCase{"DefaultOfDefaultsSendsNothing", [](TColors& c) { c.DefaultColors(); }, 0, 0, 0},
        TSetterCase{"DefaultOfOthersSendsOne",
                    [](TColors& c) {
                      c.SetForegroundColor(Red);
                      c.SetBackgroundColor(Green);
                      c.DefaultColors();
                    },
                    3, 0, 0}),
    [](const testing::TestParamInfo<TSetterCase>& info) { return std::string(info.param.Name); });

TEST_F(Colors, StartsBlackOnWhiteWithTheForegroundActive) {
  EXPECT_EQ(Service.GetForegroundColor(), Black);
  EXPECT_EQ(Service.GetBackgroundColor(), White);
  EXPECT_EQ(Service.GetActive(), TActiveColor::Foreground);
  EXPECT_FALSE(Service.GetCloneMode());
}

TEST_F(Colors, TheActiveColorFollowsTheActiveSide) {
  Service.SetActiveColor(Red);
  EXPECT_EQ(Service.GetForegroundColor(), Red);
  Service.SetActive(TActiveColor::Background);
  // The red set above went to the foreground, so switching sides shows the untouched white
  // background.
  EXPECT_EQ(Service.GetActiveColor(), White);
  Service.SetActiveColor(Green);
  EXPECT_EQ(Service.GetBackgroundColor(), Green);
  EXPECT_EQ(Service.GetForegroundColor(), Red);
}

TEST_F(Colors, SavesUpperCaseHexAndTheCloneMode) {
  Service.SetForegroundColor(Red);
  Service.SetBackgroundColor(TColorRGB8{0xab, 0x0c, 0x01});
  Service.SetCloneMode(true);
  TSessionValues values;
  EXPECT_TRUE(Service.SaveSession(values));
  // Text is written red first, the reverse of the field order: {0xab, 0x0c, 0x01} becomes 010CAB.
  // Single digits keep their leading zero, and a clone mode that is on is saved as -1.
  EXPECT_EQ(values, (TSessionValues{{QStringLiteral("Foreground"), QStringLiteral("FF0000")},
                                    {QStringLiteral("Background"), QStringLiteral("010CAB")},
                                    {QStringLiteral("CloneMode"), QStringLiteral("-1")}}));
}

struct TColorsLoadCase {
  const char* Name;
  QString Foreground;
  QString CloneMode;
  TColorRGB8 ExpectedForeground;
  bool ExpectedCloneMode;
};

class ColorsLoad : public Colors, public testing::WithParamInterface<TColorsLoadCase> {};

TEST_P(ColorsLoad, TakesOnlyWellFormedValuesAndSendsNothing) {
  // Clone mode starts off, so it is switched on first. Text that cannot be read must then leave it
  // on, which would otherwise look the same as being read as false.
  Service.SetCloneMode(true);
  // Taken after the setter above, which has sent a message of its own; only messages from the load
  // may change the total.
  const int sent = Messenger->Total();
  TSessionValues values{{QStringLiteral("Foreground"), GetParam().Foreground},
                        {QStringLiteral("CloneMode"), GetParam().CloneMode}};
  // The answer is true even when a value is malformed; the bad value is just not taken.
  EXPECT_TRUE(Service.LoadSession(values));
  EXPECT_EQ(Service.GetForegroundColor(), GetParam().ExpectedForeground);
  EXPECT_EQ(Service.GetCloneMode(), GetParam().ExpectedCloneMode);
  // The map has no Background key, so the starting white must remain.
  EXPECT_EQ(Service.GetBackgroundColor(), White);
  EXPECT_EQ(Messenger->Total(), sent);
}

// A color needs exactly six hex digits in either case. The text with a leading space has six
// characters and is still refused, so length alone is not enough. For clone mode, 0 and False
// switch it off, while maybe and empty text leave it on.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorsLoad,
    testing::Values(TColorsLoadCase{"LowerCaseHex", QStringLiteral("ff0000"), QStringLiteral("0"), Red, false},
                    TColorsLoadCase{"FourCharacters", QStringLiteral("FF00"), QStringLiteral("-1"), Black, true},
                    TColorsLoadCase{"NotHexadecimal", QStringLiteral("FF00G0"), QStringLiteral("true"), Black, true},
                    TColorsLoadCase{"SpaceInAPair", QStringLiteral(" F0000"), QStringLiteral("False"), Black, false},
                    TColorsLoadCase{"SevenCharacters", QStringLiteral("FF00000"), QStringLiteral("maybe"), Black, true},
                    TColorsLoadCase{"Empty", QString(), QString(), Black, true}),
    [](const testing::TestParamInfo<TColorsLoadCase>& info) { return std::string(info.param.Name); });

TEST_F(Colors, AMissingKeyLeavesItsValue) {
  Service.SetForegroundColor(Red);
  EXPECT_TRUE(Service.LoadSession({}));
  // Red rather than the starting black, so a load that reset missing values to their defaults
  // would be noticed.
  EXPECT_EQ(Service.GetForegroundColor(), Red);
}

TEST(ColorsSession, PassesSectionColorsToTheService) {
  auto colors = std::make_shared<TColors>(std::make_shared<TCountingMessenger>());
  TColorsSession entry(colors);
  EXPECT_EQ(entry.GetSection(), TSessionSection::Colors);
  // Green is the middle field and the middle pair of digits, so it reads the same in both orders.
  EXPECT_TRUE(entry.LoadValues({{QStringLiteral("Background"), QStringLiteral("00FF00")}}));
  EXPECT_EQ(colors->GetBackgroundColor(), Green);
  TSessionValues values;
  EXPECT_TRUE(entry.SaveValues(values));
  EXPECT_EQ(values[QStringLiteral("Background")], QStringLiteral("00FF00"));
}

} // namespace
