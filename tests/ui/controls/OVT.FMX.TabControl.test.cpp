// The tab control's bold titles, its strip and its close buttons.

#include "ui/controls/OVT.FMX.TabControl.h"
#include "ui/controls/OVT.FMX.DefaultPath.h"
#include "ui/controls/OVT.FMX.TabItem.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyleOptionTab>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace {

class TabControl : public testing::Test {
protected:
  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      FItems[i] = new TOVTTabItem;
      FTabs.addTab(FItems[i], QStringLiteral("Tab %1").arg(i));
    }
    FPlain = new QWidget;
    FTabs.addTab(FPlain, QStringLiteral("Plain"));
  }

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
  const QFont plainFont = FPlain->font();
  FTabs.setCurrentIndex(3);
  EXPECT_EQ(Bold(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(FPlain->font(), plainFont);
  EXPECT_FALSE(FItems[0]->font().bold());
}

TEST_F(TabControl, WithoutHighlightNoTitleIsBoldAfterTheNextChange) {
  FTabs.setCurrentIndex(1);
  FTabs.SetHighlightSelected(false);
  EXPECT_TRUE(FItems[1]->TitleBold());
  FTabs.setCurrentIndex(0);
  EXPECT_EQ(Bold(), (std::vector<bool>{false, false, false}));
}

TEST_F(TabControl, BoldTitlesGetWiderTabs) {
  FTabs.setCurrentIndex(0);
  const int bold = FTabs.tabBar()->tabRect(0).width();
  FTabs.setCurrentIndex(1);
  EXPECT_GE(bold, FTabs.tabBar()->tabRect(0).width());
}

TEST(TabStrip, PaintedOnlyWithTabsOnTopAndNotFullSize) {
  EXPECT_TRUE(ShouldPaintTabStrip(QTabWidget::North, TOVTTabFullSize::PlatformDefault, true));
  EXPECT_TRUE(ShouldPaintTabStrip(QTabWidget::North, TOVTTabFullSize::False, true));
  EXPECT_FALSE(ShouldPaintTabStrip(QTabWidget::North, TOVTTabFullSize::True, true));
  EXPECT_FALSE(ShouldPaintTabStrip(QTabWidget::South, TOVTTabFullSize::False, true));
  EXPECT_FALSE(ShouldPaintTabStrip(QTabWidget::North, TOVTTabFullSize::False, false));
}

TEST(TabStrip, LimitedToTheControlsHeight) {
  const TOVTTabStrip strip = TabStripGeometry(100, 20, 24);
  EXPECT_EQ(strip.Strip, QRectF(0, 0, 100, 20));
  EXPECT_EQ(strip.TopEdge, QLineF(0.5, 0.5, 99.5, 0.5));
  EXPECT_EQ(strip.RightEdge, QLineF(99.5, 0.5, 99.5, 19.5));
  EXPECT_EQ(TabStripGeometry(100, 200, 24).Strip.height(), 26);
}

TEST_F(TabControl, CloseButtonsAreFoundByName) {
  EXPECT_EQ(FTabs.CloseButton(0), nullptr);
  TOVTTransparentSpeedButton* button = FTabs.AddCloseButton(0);
  EXPECT_EQ(button->objectName(), QStringLiteral("closebutton"));
  EXPECT_EQ(FTabs.CloseButton(0), button);
  EXPECT_EQ(FTabs.CloseButton(1), nullptr);
  EXPECT_EQ(button->size(), QSize(16, 16));
  const auto* cross = button->findChild<TOVTDefaultPath*>();
  ASSERT_NE(cross, nullptr);
  EXPECT_EQ(cross->Source(), TOVTPathSource::Close);
  EXPECT_EQ(cross->geometry(), QRect(2, 2, 12, 12)) << "the cross lies 2 units inside the button";
  EXPECT_TRUE(cross->testAttribute(Qt::WA_TransparentForMouseEvents));
}

namespace {

// A tab bar whose tab options the tests can read.
class TProbedTabBar : public TOVTTabBar {
public:
  using QTabBar::minimumTabSizeHint;
  using TOVTTabBar::tabSizeHint;
  QStyleOptionTab Option(int index) const {
    QStyleOptionTab option;
    initStyleOption(&option, index);
    return option;
  }
};

// The same titles in two bars of one width: one where Qt lays out a 16 x 16 button widget on
// the right of tabs 0 and 2, one where those tabs have the painted close cross.
struct TTwinBars {
  explicit TTwinBars(int width, Qt::TextElideMode elide = Qt::ElideNone) {
    for (TProbedTabBar* bar : {&WithWidgets, &WithCrosses}) {
      bar->setElideMode(elide);
      for (const char* title : {"Untitled-1", "A much longer document title.png", "x", "Sketch 12"})
        bar->addTab(QString::fromLatin1(title));
    }
    for (int index : {0, 2}) {
      auto* widget = new QWidget;
      widget->setFixedSize(16, 16);
      WithWidgets.setTabButton(index, QTabBar::RightSide, widget);
      Widgets.push_back(widget);
      WithCrosses.SetHasCloseButton(index, true);
    }
    for (TProbedTabBar* bar : {&WithWidgets, &WithCrosses}) {
      bar->resize(width, bar->sizeHint().height());
      bar->show();
    }
  }
  TProbedTabBar WithWidgets;
  TProbedTabBar WithCrosses;
  std::vector<QWidget*> Widgets;
};

} // namespace

// A move of the mouse without buttons, as the window system reports it to the bar.
void MoveMouse(QWidget& widget, const QPoint& pos) {
  QMouseEvent move(QEvent::MouseMove, pos, widget.mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &move);
}

TEST(TabBarCloseCross, TabsAreLaidOutAsWithAButtonWidget) {
  // Wide enough for every tab, and so narrow that the tabs shrink, shortening titles or not.
  for (const auto& [width, elide] : {std::pair{900, Qt::ElideNone}, std::pair{240, Qt::ElideNone},
                                     std::pair{900, Qt::ElideRight}, std::pair{240, Qt::ElideRight}}) {
    SCOPED_TRACE(testing::Message() << width << " " << elide);
    TTwinBars bars(width, elide);
    EXPECT_EQ(bars.WithCrosses.sizeHint(), bars.WithWidgets.sizeHint());
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(bars.WithCrosses.tabRect(i), bars.WithWidgets.tabRect(i));
      EXPECT_EQ(bars.WithCrosses.tabSizeHint(i), bars.WithWidgets.tabSizeHint(i));
      EXPECT_EQ(bars.WithCrosses.minimumTabSizeHint(i), bars.WithWidgets.minimumTabSizeHint(i));
      const QStyleOptionTab crossed = bars.WithCrosses.Option(i);
      const QStyleOptionTab plain = bars.WithWidgets.Option(i);
      EXPECT_EQ(crossed.text, plain.text);
      EXPECT_EQ(crossed.rightButtonSize, plain.rightButtonSize);
      EXPECT_EQ(crossed.rect, plain.rect);
    }
    EXPECT_EQ(bars.WithCrosses.CloseButtonRect(0), bars.Widgets[0]->geometry());
    EXPECT_EQ(bars.WithCrosses.CloseButtonRect(2), bars.Widgets[1]->geometry());
    EXPECT_TRUE(bars.WithCrosses.CloseButtonRect(1).isEmpty());
    EXPECT_TRUE(bars.WithCrosses.CloseButtonRect(4).isEmpty());
  }
  // The narrow bar really shortened a title.
  TTwinBars narrow(240, Qt::ElideRight);
  EXPECT_NE(narrow.WithCrosses.Option(1).text, narrow.WithCrosses.tabText(1));
}

TEST(TabBarCloseCross, ThePaintedCrossLooksLikeTheCloseButtonAtRest) {
  TTwinBars bars(900);
  TOVTTabBar& bar = bars.WithCrosses;
  const QImage painted = bar.grab().toImage();
  ASSERT_NE(bar.ShowCloseButton(2), nullptr);
  EXPECT_EQ(bar.CloseButtonIndex(), 2);
  const QImage covered = bar.grab().toImage();
  EXPECT_EQ(covered, painted);
  // Without the cross the tab looks otherwise.
  bar.SetHasCloseButton(2, false);
  bar.SetHasCloseButton(2, true);
  EXPECT_EQ(bar.CloseButtonIndex(), -1);
  EXPECT_EQ(bar.grab().toImage(), painted);
}

TEST(TabBarCloseCross, TheOneButtonFollowsTheMouseOverTheCrossesAndReportsItsTab) {
  TTwinBars bars(900);
  TOVTTabBar& bar = bars.WithCrosses;
  QSignalSpy clicks(&bar, &TOVTTabBar::CloseButtonClicked);
  MoveMouse(bar, bar.CloseButtonRect(2).center());
  ASSERT_EQ(bar.CloseButtonIndex(), 2);
  TOVTTransparentSpeedButton* button = bar.CloseButtonControl();
  EXPECT_EQ(button->geometry(), bar.CloseButtonRect(2));
  EXPECT_EQ(button->objectName(), QStringLiteral("closebutton"));
  // Over a tab's title, or over a tab without a cross, there is no button.
  MoveMouse(bar, bar.tabRect(0).center() - QPoint(bar.tabRect(0).width() / 4, 0));
  EXPECT_EQ(bar.CloseButtonIndex(), -1);
  MoveMouse(bar, bar.tabRect(1).topRight() + QPoint(-12, bar.tabRect(1).height() / 2));
  EXPECT_EQ(bar.CloseButtonIndex(), -1);
  MoveMouse(bar, bar.CloseButtonRect(0).center());
  ASSERT_EQ(bar.CloseButtonIndex(), 0);
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_EQ(clicks.size(), 1);
  EXPECT_EQ(clicks[0][0].toInt(), 0);
  // A change of the tabs takes the button away: it lay over a cross that may have moved.
  bar.ShowCloseButton(2);
  bar.setCurrentIndex(3);
  EXPECT_EQ(bar.CloseButtonIndex(), -1);
  bar.ShowCloseButton(2);
  bar.removeTab(1);
  EXPECT_EQ(bar.CloseButtonIndex(), -1);
  // The crosses moved with their tabs.
  EXPECT_TRUE(bar.HasCloseButton(0));
  EXPECT_TRUE(bar.HasCloseButton(1));
  EXPECT_FALSE(bar.HasCloseButton(2));
  bar.insertTab(0, QStringLiteral("New"));
  EXPECT_FALSE(bar.HasCloseButton(0));
  EXPECT_TRUE(bar.HasCloseButton(1));
  EXPECT_TRUE(bar.HasCloseButton(2));
}

TEST_F(TabControl, TheControlReportsCloseClicksWithTheTabIndex) {
  FTabs.resize(600, 200);
  FTabs.show();
  QSignalSpy clicks(&FTabs, &TOVTTabControl::CloseButtonClicked);
  FTabs.AddCloseButton(1);
  FTabs.AddCloseButton(2);
  QTest::mouseClick(FTabs.CloseButton(2), Qt::LeftButton);
  QTest::mouseClick(FTabs.CloseButton(1), Qt::LeftButton);
  ASSERT_EQ(clicks.size(), 2);
  EXPECT_EQ(clicks[0][0].toInt(), 2);
  EXPECT_EQ(clicks[1][0].toInt(), 1);
}

TEST_F(TabControl, SidesAreStored) {
  EXPECT_EQ(FTabs.Sides(), AllSides);
  FTabs.SetSides(static_cast<TOVTSides>(TOVTSide::Top) | static_cast<TOVTSides>(TOVTSide::Bottom));
  EXPECT_EQ(FTabs.Sides(), 5);
}
