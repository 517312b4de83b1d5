/*
 * Checks how the main window's placement becomes session text, is read back and is applied to a
 * window. One static record links the steps: UpdateFrom fills it from a window, SaveValues and
 * LoadValues move it to and from named text values, and ApplyTo puts it on a window. Because the
 * record outlives a test, the fixture resets it before and after each one. Expected positions come
 * from the primary screen, so a running QGuiApplication with a screen is needed.
 */
#include "ui/mainwindow/MainformUnit.Session.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class MainFormSession : public testing::Test {
protected:
  void SetUp() override { TMainFormSession::ResetPlacement(); }
  void TearDown() override { TMainFormSession::ResetPlacement(); }
  TMainFormPlacement& Placement() { return TMainFormSession::Placement(); }
  QRect WorkArea() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
  TMainFormSession FEntry;
};

TEST_F(MainFormSession, StartsMaximizedWithNothingStoredAndSavesOnlyTheFlag) {
  TSessionValues values;
  EXPECT_EQ(FEntry.GetSection(), TSessionSection::Windows);
  ASSERT_TRUE(FEntry.SaveValues(values));
  // The maps are compared whole, so a position or size key written without a stored value would
  // fail here. True is written as -1.
  EXPECT_EQ(values, (TSessionValues{{QStringLiteral("Main.Maximized"), QStringLiteral("-1")}}));
}

TEST_F(MainFormSession, SavesEveryStoredValueAsDecimalText) {
  // The fields run Maximized, Top, Left, Width, Height, Display, so top comes before left, unlike
  // Qt's x before y. The display ID is above 4294967295, which shows that it is not cut to 32
  // bits.
  Placement() = {false, 50, -20, 800, 600, 123456789012ULL};
  TSessionValues values;
  ASSERT_TRUE(FEntry.SaveValues(values));
  EXPECT_EQ(values, (TSessionValues{{QStringLiteral("Main.Maximized"), QStringLiteral("0")},
                                    {QStringLiteral("Main.Top"), QStringLiteral("50")},
                                    {QStringLiteral("Main.Left"), QStringLiteral("-20")},
                                    {QStringLiteral("Main.Width"), QStringLiteral("800")},
                                    {QStringLiteral("Main.Height"), QStringLiteral("600")},
                                    {QStringLiteral("Main.Display"), QStringLiteral("123456789012")}}));
}

TEST_F(MainFormSession, LoadsWhatItSaved) {
  Placement() = {false, 10, 20, 640, 480, 7};
  TSessionValues values;
  ASSERT_TRUE(FEntry.SaveValues(values));
  // Without this reset the record would still hold the right values, and a load that did nothing
  // would pass.
  TMainFormSession::ResetPlacement();
  ASSERT_TRUE(FEntry.LoadValues(values));
  const TMainFormPlacement& loaded = Placement();
  EXPECT_FALSE(loaded.Maximized);
  EXPECT_EQ(loaded.Top, 10);
  EXPECT_EQ(loaded.Left, 20);
  EXPECT_EQ(loaded.Width, 640);
  EXPECT_EQ(loaded.Height, 480);
  EXPECT_EQ(loaded.Display, 7u);
}

struct TMaximizedCase {
  const char* Text;
  bool Maximized;
};

class MainFormSessionMaximized : public MainFormSession, public testing::WithParamInterface<TMaximizedCase> {};

TEST_P(MainFormSessionMaximized, ReadsNumbersAndWords) {
  // Starts from the opposite flag, so a load that leaves it alone fails: for "0" it starts true
  // and must become false.
  Placement().Maximized = !GetParam().Maximized;
  ASSERT_TRUE(FEntry.LoadValues({{QStringLiteral("Main.Maximized"), QString::fromLatin1(GetParam().Text)}}));
  EXPECT_EQ(Placement().Maximized, GetParam().Maximized);
}

// Words match in either case, and 99999999 is taken for the flag although the bad-value table
// refuses it for a position or width.
INSTANTIATE_TEST_SUITE_P(Texts, MainFormSessionMaximized,
                         testing::Values(TMaximizedCase{"-1", true}, TMaximizedCase{"0", false},
                                         TMaximizedCase{"1", true}, TMaximizedCase{"99999999", true},
                                         TMaximizedCase{"true", true}, TMaximizedCase{"FALSE", false},
                                         TMaximizedCase{"True", true}));

struct TBadCase {
  const char* Key;
  const char* Text;
};

class MainFormSessionBadValue : public MainFormSession, public testing::WithParamInterface<TBadCase> {};

// A bad value is not taken, reading stops there with False, and the values before it stay.
TEST_P(MainFormSessionBadValue, IsIgnoredAndStopsTheReading) {
  TSessionValues values{{QStringLiteral("Main.Maximized"), QStringLiteral("0")},
                        {QStringLiteral("Main.Top"), QStringLiteral("11")},
                        {QStringLiteral("Main.Left"), QStringLiteral("12")},
                        {QStringLiteral("Main.Width"), QStringLiteral("500")},
                        {QStringLiteral("Main.Height"), QStringLiteral("400")},
                        {QStringLiteral("Main.Display"), QStringLiteral("5")}};
  values[QString::fromLatin1(GetParam().Key)] = QString::fromLatin1(GetParam().Text);
  // This must be a copy, as Placement returns a reference to the record that LoadValues changes.
  const TMainFormPlacement before = Placement();
  EXPECT_FALSE(FEntry.LoadValues(values));
  const TMainFormPlacement& after = Placement();
  const QString key = QString::fromLatin1(GetParam().Key);
  const QStringList order{QStringLiteral("Main.Maximized"), QStringLiteral("Main.Top"), QStringLiteral("Main.Left"),
                          QStringLiteral("Main.Width"), QStringLiteral("Main.Height"), QStringLiteral("Main.Display")};
  // The index equals the number of values read before the bad one. For Main.Left it is 2, so
  // Maximized becomes false and Top 11, while Left and all after it must equal the copy.
  const qsizetype bad = order.indexOf(key);
  EXPECT_EQ(after.Maximized, bad > 0 ? false : before.Maximized);
  EXPECT_EQ(after.Top, bad > 1 ? 11 : before.Top);
  EXPECT_EQ(after.Left, bad > 2 ? 12 : before.Left);
  EXPECT_EQ(after.Width, bad > 3 ? 500 : before.Width);
  EXPECT_EQ(after.Height, bad > 4 ? 400 : before.Height);
  EXPECT_EQ(after.Display, before.Display);
}

// The numbers test range as well as syntax: 18446744073709551616 is one more than 64 unsigned bits
// hold, and 2147483647 fits an int32_t but is still refused as a height. Display refuses a sign
// even in +5.
INSTANTIATE_TEST_SUITE_P(
    Values, MainFormSessionBadValue,
    testing::Values(TBadCase{"Main.Maximized", "yes"}, TBadCase{"Main.Maximized", "abc"},
                    TBadCase{"Main.Maximized", ""}, TBadCase{"Main.Top", "abc"}, TBadCase{"Main.Top", "99999999"},
                    TBadCase{"Main.Top", "18446744073709551616"}, TBadCase{"Main.Left", "-99999999"},
                    TBadCase{"Main.Left", "1.5"}, TBadCase{"Main.Width", "-5"}, TBadCase{"Main.Width", "0"},
                    TBadCase{"Main.Width", "99999999"}, TBadCase{"Main.Height", "-5"},
                    TBadCase{"Main.Height", "2147483647"}, TBadCase{"Main.Display", "-5"},
                    TBadCase{"Main.Display", "18446744073709551616"}, TBadCase{"Main.Display", "abc"},
                    TBadCase{"Main.Display", "+5"}));

TEST_F(MainFormSession, AWindowPositionMayLieLeftOfOrAboveTheScreen) {
  // Only two keys are given and the load still succeeds, so absent keys are not errors.
  ASSERT_TRUE(FEntry.LoadValues({{QStringLiteral("Main.Top"), QStringLiteral("-5")},
                                 {QStringLiteral("Main.Left"), QStringLiteral("-5")}}));
  EXPECT_EQ(Placement().Top, -5);
  EXPECT_EQ(Placement().Left, -5);
}

TEST_F(MainFormSession, TakesTheNormalBoundsAndTheDisplayFromANormalWindow) {
  QWidget form;
  form.setGeometry(40, 30, 400, 300);
  TMainFormSession::UpdateFrom(form);
  const TMainFormPlacement& placement = Placement();
  EXPECT_FALSE(placement.Maximized);
  // Compared with the form's own x and y, which count any window frame, while setGeometry places
  // the area inside it.
  EXPECT_EQ(placement.Left, form.x());
  EXPECT_EQ(placement.Top, form.y());
  EXPECT_EQ(placement.Width, 400);
  EXPECT_EQ(placement.Height, 300);
  EXPECT_EQ(placement.Display, TMainFormSession::DisplayID(*QGuiApplication::primaryScreen()));
}

TEST_F(MainFormSession, AMaximizedWindowKeepsTheNormalBoundsStoredBefore) {
  // These bounds differ from the form's 500 by 500 geometry, so a value taken from the maximized
  // window would show below.
  Placement() = {false, 10, 20, 400, 300, MainFormNoDisplay};
  QWidget form;
  form.setGeometry(0, 0, 500, 500);
  form.setWindowState(Qt::WindowMaximized);
  TMainFormSession::UpdateFrom(form);
  TSessionValues values;
  ASSERT_TRUE(FEntry.SaveValues(values));
  EXPECT_EQ(values[QStringLiteral("Main.Maximized")], QStringLiteral("-1"));
  EXPECT_EQ(values[QStringLiteral("Main.Top")], QStringLiteral("10"));
  EXPECT_EQ(values[QStringLiteral("Main.Left")], QStringLiteral("20"));
  EXPECT_EQ(values[QStringLiteral("Main.Width")], QStringLiteral("400"));
  EXPECT_EQ(values[QStringLiteral("Main.Height")], QStringLiteral("300"));
}

TEST_F(MainFormSession, AppliesTheStoredBoundsAndState) {
  Placement() = {false, 30, 40, 420, 310, TMainFormSession::DisplayID(*QGuiApplication::primaryScreen())};
  const QRect area = WorkArea();
  // The work area need not start at (0, 0). If it starts at (0, 25), Top becomes 55 and Left 40.
  Placement().Top = area.top() + 30;
  Placement().Left = area.left() + 40;
  QWidget form;
  TMainFormSession::ApplyTo(form);
  EXPECT_EQ(form.pos(), QPoint(area.left() + 40, area.top() + 30));
  EXPECT_EQ(form.size(), QSize(420, 310));
  EXPECT_FALSE(form.isMaximized());
}

TEST_F(MainFormSession, WithoutAStoredPlaceCentresOnTheScreenAndMaximizes) {
  // Only the size is set; Maximized keeps its reset value, true. In a work area of 1920 by 1040 at
  // (0, 0) the window is centred at (760, 370).
  Placement().Width = 400;
  Placement().Height = 300;
  QWidget form;
  TMainFormSession::ApplyTo(form);
  const QRect area = WorkArea();
  EXPECT_EQ(form.pos(), QPoint(area.left() + (area.width() - 400) / 2, area.top() + (area.height() - 300) / 2));
  EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
}

TEST_F(MainFormSession, AWindowOutsideItsDisplaysWorkAreaIsCentredOnIt) {
  const QRect area = WorkArea();
  Placement() = {false, area.bottom() + 5000, area.left(), 400, 300,
                 TMainFormSession::DisplayID(*QGuiApplication::primaryScreen())};
  QWidget form;
  TMainFormSession::ApplyTo(form);
  EXPECT_EQ(form.pos(), QPoint(area.left() + (area.width() - 400) / 2, area.top() + (area.height() - 300) / 2));
}

TEST_F(MainFormSession, AWindowOnAVanishedDisplayKeepsItsPlaceWhileItsTitleBarIsOnAScreen) {
  const QRect area = WorkArea();
  // Relies on no connected display having the ID 42.
  Placement() = {false, area.top() + 10, area.left() + 20, 400, 300, 42};
  QWidget form;
  TMainFormSession::ApplyTo(form);
  EXPECT_EQ(form.pos(), QPoint(area.left() + 20, area.top() + 10));
}

TEST_F(MainFormSession, AWindowOnAVanishedDisplayOffEveryScreenComesBack) {
  const QRect area = WorkArea();
  Placement() = {false, area.top() + 10, area.right() + 3000, 400, 300, 42};
  QWidget form;
  TMainFormSession::ApplyTo(form);
  EXPECT_TRUE(area.contains(form.geometry())) << form.geometry().x() << "," << form.geometry().y();
}

TEST_F(MainFormSession, ATitleBarAboveTheScreenComesBack) {
  const QRect area = WorkArea();
  // The lower 200 rows of the window still overlap the work area, so overlap alone must not be
  // enough to leave it there.
  Placement() = {false, area.top() - 100, area.left() + 10, 400, 300, MainFormNoDisplay};
  QWidget form;
  TMainFormSession::ApplyTo(form);
  EXPECT_GE(form.y(), area.top());
}

struct TSizeCase {
  int32_t Width;
  int32_t Height;
};

class MainFormSessionSize : public MainFormSession, public testing::WithParamInterface<TSizeCase> {};

TEST_P(MainFormSessionSize, IsKeptBetweenTheSmallestWindowAndTheWorkArea) {
  const QRect area = WorkArea();
  Placement() = {false, area.top(), area.left(), GetParam().Width, GetParam().Height, MainFormNoDisplay};
  QWidget form;
  TMainFormSession::ApplyTo(form);
  // Width and height are clamped separately: 100000 becomes the work area's width, and 1 the
  // smallest width. std::clamp needs its lower limit to be no larger than the upper, so the screen
  // must have room for the smallest window.
  EXPECT_EQ(form.width(), std::clamp(GetParam().Width, MainFormMinWidth, area.width()));
  EXPECT_EQ(form.height(), std::clamp(GetParam().Height, MainFormMinHeight, area.height()));
}

INSTANTIATE_TEST_SUITE_P(Sizes, MainFormSessionSize,
                         testing::Values(TSizeCase{1, 1}, TSizeCase{320, 240}, TSizeCase{500, 400},
                                         TSizeCase{100000, 100000}, TSizeCase{319, 100000}));

} // namespace
