// The tab control's bold titles and their room, its strip, its close buttons and its hidden pages.

#include "ui/controls/OVT.FMX.TabControl.h"
#include "tests/support/OVT.FMX.LayoutRequests.h"
#include "ui/controls/OVT.FMX.DefaultPath.h"
#include "ui/controls/OVT.FMX.TabItem.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// Checks the tab control on real widgets by comparing bold flags, rectangles, visibility and
// pixels. The fixture puts three tab items at indexes 0 to 2 and a plain widget at 3, so a page
// whose title can turn bold stands beside one whose title cannot. Cases about room and crosses
// build a second bar as the yardstick and compare the two tab by tab. Where timing matters, posted
// events are delivered by hand and mouse events are sent straight to the bar, so no event loop has
// to run.
class TabControl : public testing::Test {
protected:
  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      // The tab control becomes the parent of the pages added to it, so the fixture deletes none
      // of them.
      FItems[i] = new TOVTTabItem;
      FTabs.addTab(FItems[i], QStringLiteral("Tab %1").arg(i));
    }
    FPlain = new QWidget;
    FTabs.addTab(FPlain, QStringLiteral("Plain"));
  }

  // Reads the flags in index order. The plain page has no such flag, so a result of three times
  // false is what a selected tab 3 should give.
  std::vector<bool> Bold() const {
    std::vector<bool> bold;
    for (const TOVTTabItem* item : FItems) {
      bold.push_back(item->TitleBold());
    }
    return bold;
  }

  TOVTTabControl FTabs;
  std::array<TOVTTabItem*, 3> FItems{};
  QWidget* FPlain = nullptr;
};

} // namespace

TEST_F(TabControl, OnlyTheSelectedTitleIsBold) {
  FTabs.setCurrentIndex(1);
  EXPECT_EQ(Bold(), (std::vector<bool>{false, true, false}));
  FTabs.setCurrentIndex(2);
  EXPECT_EQ(Bold(), (std::vector<bool>{false, false, true}));
  // Taken before tab 3 is selected, so the comparison below shows that selecting a plain page
  // leaves its font alone.
  const QFont plainFont = FPlain->font();
  FTabs.setCurrentIndex(3);
  EXPECT_EQ(Bold(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(FPlain->font(), plainFont);
  // Item 0 was current at first, as the first tab added is, yet its widget font stays regular. The
  // bold state belongs to the title; set on the page's font it would pass to the child widgets.
  EXPECT_FALSE(FItems[0]->font().bold());
}

TEST_F(TabControl, WithoutHighlightNoTitleIsBoldAfterTheNextChange) {
  FTabs.setCurrentIndex(1);
  FTabs.SetHighlightSelected(false);
  // Switching the highlight off does not touch the flag already set. The title stays bold until
  // the next tab change clears it.
  EXPECT_TRUE(FItems[1]->TitleBold());
  FTabs.setCurrentIndex(0);
  EXPECT_EQ(Bold(), (std::vector<bool>{false, false, false}));
}

TEST_F(TabControl, BoldTitlesGetWiderTabs) {
  FTabs.setCurrentIndex(0);
  const int bold = FTabs.tabBar()->tabRect(0).width();
  FTabs.setCurrentIndex(1);
  // Equal widths pass too, and a bar that reserves the bold width gives just that. Only a tab that
  // grew on losing the selection fails.
  EXPECT_GE(bold, FTabs.tabBar()->tabRect(0).width());
}

namespace {

// Copies the rectangles, so a state taken before a change can be compared as a whole with a later
// one.
std::vector<QRect> TabRects(const QTabBar& bar) {
  std::vector<QRect> rects;
  for (int i = 0; i < bar.count(); ++i)
    rects.push_back(bar.tabRect(i));
  return rects;
}

// How much wider the title is in bold, in the bar's font.
int BoldExtra(const QTabBar& bar, const QString& title) {
  QFont bold = bar.font();
  bold.setBold(true);
  return QFontMetrics(bold).horizontalAdvance(title) - bar.fontMetrics().horizontalAdvance(title);
}

} // namespace

// Titles that may turn bold keep the room of the bold title all along: selecting a tab moves
// no tab, and the room follows the font.
TEST_F(TabControl, TitlesThatMayTurnBoldKeepTheRoomOfTheirBoldForm) {
  QTabBar& bar = *FTabs.tabBar();
  TOVTTabBar plain;
  // Expanding tabs would stretch to fill the bar and blur the difference between bold and regular
  // width.
  for (QTabBar* each : {&bar, static_cast<QTabBar*>(&plain)})
    each->setExpanding(false);
  for (int i = 0; i < FTabs.count(); ++i)
    plain.addTab(FTabs.tabText(i));
  // Both bars get the same ample width, so that the tabs need not shrink and the measured widths
  // are those the titles ask for.
  FTabs.resize(900, 200);
  plain.resize(900, 40);
  FTabs.show();
  plain.show();
  const auto expectBoldRoom = [&](const char* when) {
    for (int i = 0; i < FTabs.count(); ++i) {
      // The last tab's page is a plain widget, whose title never turns bold.
      const int extra = i < 3 ? BoldExtra(bar, FTabs.tabText(i)) : 0;
      EXPECT_EQ(bar.tabRect(i).width(), plain.tabRect(i).width() + extra) << "tab " << i << ", " << when;
    }
  };
  // Guards the test itself: in a font whose bold form is no wider, the extra would be 0 and the
  // width checks would prove nothing.
  EXPECT_GT(BoldExtra(bar, FTabs.tabText(0)), 0);
  expectBoldRoom("as added");
  const std::vector<QRect> before = TabRects(bar);
  // Passes through tab 3, where no title is bold, and ends on tab 0, which was current when the
  // rectangles were taken.
  for (int index : {1, 2, 3, 0}) {
    FTabs.setCurrentIndex(index);
    EXPECT_EQ(TabRects(bar), before) << "tab " << index << " selected";
  }

  QFont large = bar.font();
  large.setPixelSize(30);
  // Both bars change font together, or the yardstick would be too narrow. BoldExtra reads the
  // bar's font at each call, so the expected extra follows as well.
  bar.setFont(large);
  plain.setFont(large);
  expectBoldRoom("in a larger font");
}

// A control whose pages stand for content shown elsewhere keeps them hidden, out of its
// window: changing tabs then lays nothing out again, and the titles still follow.
TEST(TabControlPages, HiddenPagesLayNothingOutWhenTheTabChanges) {
  // The run with shown pages is the counter-check: it must record requests, otherwise an empty log
  // in the other run would mean nothing.
  for (const bool hidden : {false, true}) {
    SCOPED_TRACE(hidden ? "pages hidden" : "pages shown");
    QWidget window;
    auto* tabs = new TOVTTabControl(&window);
    // Called before the first page is added, so the pages go into a control that already hides
    // them.
    if (hidden)
      tabs->HidePages();
    // A QPointer turns null when its object is deleted, which lets the last check see whether the
    // control took its pages along.
    std::vector<QPointer<TOVTTabItem>> items;
    for (int i = 0; i < 20; ++i) {
      items.emplace_back(new TOVTTabItem);
      tabs->addTab(items.back(), QStringLiteral("Document %1").arg(i + 1));
    }
    window.resize(400, 300);
    tabs->resize(400, 300);
    window.show();
    // Showing the window posts layout requests. They are delivered here, before the log exists, so
    // that it holds only what the tab changes cause.
    QCoreApplication::sendPostedEvents();
    const TLayoutRequestLog requests(&window);
    for (int index : {7, 14, 1}) {
      tabs->setCurrentIndex(index);
      // Layout requests are posted, not sent at once. Without this call the log could still be
      // empty when it is read.
      QCoreApplication::sendPostedEvents();
      for (int i = 0; i < tabs->count(); ++i)
        EXPECT_EQ(items[size_t(i)]->TitleBold(), i == index) << "tab " << i;
    }
    if (hidden) {
      EXPECT_EQ(requests.Widgets(), "");
      EXPECT_FALSE(items[1]->isVisible());
      // A hidden page has another top-level window than the control, so what happens in it cannot
      // ask this window for a new layout.
      EXPECT_NE(items[1]->window(), &window);
    } else {
      EXPECT_NE(requests.Widgets(), "") << "shown pages are laid out, or the log records nothing";
    }
    // Takes page 0 out before the control is deleted. Item 1 is still one of its pages then, so
    // that is the one the ownership check looks at.
    tabs->removeTab(0);
    EXPECT_EQ(tabs->count(), 19);
    delete tabs;
    EXPECT_TRUE(items[1].isNull()) << "the control still owns its pages";
  }
}

// Each false case changes one argument of the second call, so each of the three conditions alone
// stops the painting. The platform default counts as not full size.
TEST(TabStrip, PaintedOnlyWithTabsOnTopAndNotFullSize) {
  EXPECT_TRUE(ShouldPaintTabStrip(QTabWidget::North, TOVTTabFullSize::PlatformDefault, true));
  EXPECT_TRUE(ShouldPaintTabStrip(QTabWidget::North, TOVTTabFullSize::False, true));
  EXPECT_FALSE(ShouldPaintTabStrip(QTabWidget::North, TOVTTabFullSize::True, true));
  EXPECT_FALSE(ShouldPaintTabStrip(QTabWidget::South, TOVTTabFullSize::False, true));
  EXPECT_FALSE(ShouldPaintTabStrip(QTabWidget::North, TOVTTabFullSize::False, false));
}

TEST(TabStrip, LimitedToTheControlsHeight) {
  // A control 20 high cuts the strip to 20, while one 200 high gets 24 + 2 = 26. The edge lines
  // lie half a unit inside, at 100 - 0.5 = 99.5 and 20 - 0.5 = 19.5, so a pen one unit wide covers
  // whole pixels.
  const TOVTTabStrip strip = TabStripGeometry(100, 20, 24);
  EXPECT_EQ(strip.Strip, QRectF(0, 0, 100, 20));
  EXPECT_EQ(strip.TopEdge, QLineF(0.5, 0.5, 99.5, 0.5));
  EXPECT_EQ(strip.RightEdge, QLineF(99.5, 0.5, 99.5, 19.5));
  EXPECT_EQ(TabStripGeometry(100, 200, 24).Strip.height(), 26);
}

TEST_F(TabControl, TheSharedCloseButtonLiesOverTheCrossOfItsTab) {
  FTabs.resize(600, 200);
  FTabs.show();
  EXPECT_EQ(FTabs.CloseButton(0), nullptr);
  // Tabs 0 and 2 get a cross and tab 1 none, which the checks for a null button below rely on.
  FTabs.SetTabClosable(0);
  FTabs.SetTabClosable(2);
  TOVTTransparentSpeedButton* button = FTabs.CloseButton(2);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->objectName(), QStringLiteral("closebutton"));
  EXPECT_EQ(button->size(), QSize(16, 16));
  const auto* cross = button->findChild<TOVTDefaultPath*>();
  ASSERT_NE(cross, nullptr);
  EXPECT_EQ(cross->Source(), TOVTPathSource::Close);
  EXPECT_EQ(cross->geometry(), QRect(2, 2, 12, 12)) << "the cross lies 2 units inside the button";
  // The cross covers most of the button. If it took mouse events itself, clicks on it would not
  // reach the button.
  EXPECT_TRUE(cross->testAttribute(Qt::WA_TransparentForMouseEvents));
  // The cast is unchecked and holds only while the control uses a TOVTTabBar as its bar.
  const auto* bar = static_cast<TOVTTabBar*>(FTabs.tabBar());
  EXPECT_EQ(button->geometry(), bar->CrossRect(2));
  EXPECT_TRUE(bar->tabRect(2).contains(button->geometry()));
  EXPECT_TRUE(button->isVisible());
  EXPECT_EQ(FTabs.CloseButton(1), nullptr);
  EXPECT_FALSE(button->isVisible()) << "asked for a tab without a cross, the button hides";

  std::vector<int> clicked;
  QObject::connect(&FTabs, &TOVTTabControl::CloseButtonClicked, [&](int index) { clicked.push_back(index); });
  // There is one button for the whole bar, and asking for it moves it over the cross of the given
  // tab. Each click must therefore follow its own call, and reports that tab's index.
  FTabs.CloseButton(0)->click();
  FTabs.CloseButton(2)->click();
  EXPECT_EQ(clicked, (std::vector<int>{0, 2}));
  // Once the tabs change, the button no longer knows which cross it covered.
  FTabs.addTab(new QWidget, QStringLiteral("Added"));
  (void)bar->tabRect(0); // lays the tabs out

  EXPECT_FALSE(button->isVisible());
  // Clicked from code although hidden. The count stays at 2, so no stale index is reported after
  // the tabs have changed.
  button->click();
  EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(TabControl, TheSharedCloseButtonFollowsTheMouse) {
  FTabs.resize(600, 200);
  FTabs.show();
  FTabs.SetTabClosable(1);
  auto* bar = static_cast<TOVTTabBar*>(FTabs.tabBar());
  const QRect cross = bar->CrossRect(1);
  const auto moveTo = [bar](QPoint pos) {
    // The event carries no pressed button, as in plain hovering, and goes directly to the bar, so
    // the real cursor plays no part.
    QMouseEvent move(QEvent::MouseMove, pos, bar->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &move);
  };
  moveTo(cross.center());
  EXPECT_TRUE(bar->SharedCloseButton()->isVisible());
  EXPECT_EQ(bar->SharedCloseButton()->geometry(), cross);
  moveTo(bar->tabRect(1).topLeft() + QPoint(2, 2));
  EXPECT_FALSE(bar->SharedCloseButton()->isVisible()) << "on the tab, away from its cross";
  moveTo(cross.center());
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(bar, &leave);
  EXPECT_FALSE(bar->SharedCloseButton()->isVisible());
  // Takes the offset of the cross within tab 1 and applies it to the corner of tab 0. The button
  // must depend on the tab having a cross, not on the place alone.
  moveTo(bar->CrossRect(1).center() - bar->tabRect(1).topLeft() + bar->tabRect(0).topLeft());
  EXPECT_FALSE(bar->SharedCloseButton()->isVisible()) << "the same place on a tab without a cross";
}

namespace {

// A tab bar whose tabs carry real close buttons, as every tab once did: a 16 × 16 transparent
// speed button with the cross 2 units inside.
void AddRealCloseButton(QTabBar& bar, int index) {
  auto* button = new TOVTTransparentSpeedButton;
  button->setFixedSize(16, 16);
  auto* icon = new TOVTDefaultPath(button);
  icon->SetSource(TOVTPathSource::Close);
  icon->setGeometry(button->rect().adjusted(2, 2, -2, -2));
  // The bar becomes the parent of the button and deletes it.
  bar.setTabButton(index, QTabBar::RightSide, button);
}

// A PixelSize of 0 keeps the bar's own font. Width is the room along the tabs; for a bar at the
// side it is multiplied into a height.
struct TTabBarCase {
  const char* Name;
  int PixelSize;
  QTabBar::Shape Shape;
  int Width;
  bool Icon;
};

} // namespace

// The painted crosses take exactly the room real buttons took: the same tab rectangles, the
// same shortened titles, the cross where the button was, pixel for pixel.
TEST(TabBarCrosses, LookAndMeasureAsRealCloseButtonsDid) {
  const TTabBarCase cases[] = {
      {"roomy", 0, QTabBar::RoundedNorth, 900, false},
      {"squeezed, titles shortened", 0, QTabBar::RoundedNorth, 260, false},
      {"small font, taller than the title", 7, QTabBar::RoundedNorth, 700, false},
      {"large font", 22, QTabBar::RoundedNorth, 900, false},
      {"with an icon", 0, QTabBar::RoundedNorth, 900, true},
      {"below", 0, QTabBar::RoundedSouth, 900, false},
      {"at the side", 0, QTabBar::RoundedWest, 80, false},
  };
  for (const TTabBarCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TOVTTabBar painted, real;
    QPixmap icon(16, 16);
    icon.fill(Qt::darkGreen);
    for (TOVTTabBar* bar : {&painted, &real}) {
      if (c.PixelSize > 0) {
        QFont font = bar->font();
        font.setPixelSize(c.PixelSize);
        bar->setFont(font);
      }
      bar->setShape(c.Shape);
      // Shortened titles and no scroll buttons make the tabs shrink in a narrow bar, which the
      // case 260 wide depends on.
      bar->setElideMode(Qt::ElideRight);
      bar->setUsesScrollButtons(false);
      for (const char* title : {"Untitled-1", "A rather long document title.vmd", "x"})
        bar->addTab(c.Icon ? QIcon(icon) : QIcon(), QString::fromLatin1(title));
      const bool vertical = c.Shape == QTabBar::RoundedWest;
      // Tabs at the side run downwards, so the case with 80 becomes a bar 120 wide and 80 × 6 =
      // 480 high.
      bar->resize(vertical ? QSize(120, c.Width * 6) : QSize(c.Width, 60));
    }
    // The third tab stays without a cross in both bars, so a tab that must reserve no room is
    // compared too.
    for (int i : {0, 1}) {
      painted.SetTabClosable(i, true);
      AddRealCloseButton(real, i);
    }
    painted.show();
    real.show();
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(painted.tabRect(i), real.tabRect(i)) << "tab " << i;
      const QWidget* button = real.tabButton(i, QTabBar::RightSide);
      // Without a cross the rectangle is null, as for the third tab.
      EXPECT_EQ(painted.CrossRect(i), button ? button->geometry() : QRect()) << "tab " << i;
    }
    // Equal rectangles do not show how a title was shortened or where it was drawn; the whole
    // images do.
    EXPECT_EQ(painted.grab().toImage(), real.grab().toImage());
  }
}

TEST_F(TabControl, SidesAreStored) {
  EXPECT_EQ(FTabs.Sides(), AllSides);
  FTabs.SetSides(static_cast<TOVTSides>(TOVTSide::Top) | static_cast<TOVTSides>(TOVTSide::Bottom));
  // The sides form a bit set in which Top and Bottom together make 5, so renumbering one of them
  // shows up here.
  EXPECT_EQ(FTabs.Sides(), 5);
}
